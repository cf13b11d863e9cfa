#include "shell/ui/transparent.h"

#include "platform/app_error.h"
#include "platform/ui/twips.h"

#include <QBackingStore>
#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Transparent {

namespace {

// Over a window whose picture itself is see-through: the last of its controls to be drawn, it makes
// the pixels of the key colour see-through in the window's picture, whatever drew them (the window,
// a picture, a control's background).
class Key_Colour_Eraser : public QWidget {
  public:
    Key_Colour_Eraser(QWidget* window, const long* colourKey) : QWidget(window), colourKey_(colourKey) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
        window->installEventFilter(this);
        raise();
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == parent() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        if (obj == parent() && e->type() == QEvent::ChildAdded) {
            // Stays above the controls the window adds later.
            QPointer<Key_Colour_Eraser> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self) self->raise();
            });
        }
        return false;
    }

    void paintEvent(QPaintEvent* e) override {
        QBackingStore* store = window()->backingStore();
        auto* picture = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        if (!picture || picture->depth() != 32) return;
        const qreal ratio = picture->devicePixelRatio();
        const QPoint at = mapTo(window(), QPoint(0, 0));
        const QRect area = QRect(QPointF((e->rect().topLeft() + at) * ratio).toPoint(),
                                 QSizeF(e->rect().size() * ratio).toSize())
                               .intersected(picture->rect());
        const QRgb key = platform::ui::fromBgr(*colourKey_).rgb() | 0xFF000000u;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture->scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                if (line[x] == key) line[x] = 0;
        }
    }

  private:
    const long* colourKey_;
};

// Lives on a layered window: holds its attributes and renews the see-through mask whenever the
// window is shown or resized.
class Layer : public QObject {
  public:
    explicit Layer(QWidget* w) : QObject(w), window_(w) {
        setObjectName(QStringLiteral("TransparentLayer"));
        w->installEventFilter(this);
        // On Wayland a window's shape only decides where it takes the pointer (what it cuts out is
        // drawn all the same, black), and a shape renewed while the window moves sends the
        // compositor more than it reads: there the window's own picture is see-through instead.
        // It can be made so only before the window is on the desktop.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
            !w->testAttribute(Qt::WA_WState_Created)) {
            w->setAttribute(Qt::WA_TranslucentBackground);
            seeThroughPicture_ = true;
            new Key_Colour_Eraser(w, &attributes.colourKey);
        }
    }

    Layer_Attributes attributes;

    void apply() {
        window_->setWindowOpacity(attributes.flags == 3 ? attributes.alpha / 255.0 : 1.0);
        renewMask();
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == window_ && (e->type() == QEvent::Show || e->type() == QEvent::Resize)) scheduleMask();
        return false;
    }

  private:
    void scheduleMask() {
        if (pending_) return;
        pending_ = true;
        QPointer<Layer> self(this);
        QTimer::singleShot(0, this, [self] {
            // A later event of its own, not a step after a wait: the layer may be gone by then.
            if (!self) return;
            self->pending_ = false;
            self->renewMask();
        });
    }

    // The window's own pixels decide: those of the key colour are cut out of its shape (a window
    // with a see-through picture has its eraser instead).
    void renewMask() {
        if (seeThroughPicture_) {
            window_->update();
            return;
        }
        const QRgb key = platform::ui::fromBgr(attributes.colourKey).rgb();
        if (window_->width() <= 0 || window_->height() <= 0) return;
        window_->clearMask();
        QImage img = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (img.size() != window_->size()) img = img.scaled(window_->size());
        const QImage mask = img.createMaskFromColor(key, Qt::MaskInColor);
        QRegion visible(QBitmap::fromImage(mask));
        // An empty mask would show everything; a window all of the key colour shows nothing.
        if (visible.isEmpty()) visible = QRegion(-1, -1, 1, 1);
        window_->setMask(visible);
    }

    QWidget* window_;
    bool pending_ = false;
    bool seeThroughPicture_ = false; // the window's picture itself lets the screen behind show
};

Layer* layerOf(const QWidget* window) {
    return window ? window->findChild<Layer*>(QStringLiteral("TransparentLayer"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

bool Set_Layered(QWidget* window, long colourKey, int alpha, bool useAlpha) {
    try {
        if (!window || !window->isWindow() || alpha < 0 || alpha > 255) return false;
        Layer* layer = layerOf(window);
        if (!layer) layer = new Layer(window); // the layered style is given once
        layer->attributes = {colourKey & 0xFFFFFF, alpha, useAlpha ? 3 : 1};
        layer->apply();
        return true;
    } catch (...) {
        return false;
    }
}

void Make_Transparent(QWidget* window, bool transparent, bool useColour, int alpha, long colour) {
    if (alpha < 0 || alpha > 255)
        throw AppError(6, QStringLiteral("Make_Transparent"), QStringLiteral("Overflow"));
    if (transparent && useColour)
        Set_Layered(window, colour, alpha, false);
    else if (transparent)
        Set_Layered(window, 0, alpha, true);
    else
        Set_Layered(window, 0, 255, true);
}

bool Is_Layered(const QWidget* window) {
    return layerOf(window) != nullptr;
}

Layer_Attributes Attributes(const QWidget* window) {
    const Layer* layer = layerOf(window);
    return layer ? layer->attributes : Layer_Attributes{};
}

QRectF Fit_Rect(const QSizeF& picture, const QSizeF& inner) {
    double w = picture.width();
    double h = picture.height();
    if (w > inner.width()) {
        h = inner.width() / w * h;
        w = inner.width();
    }
    if (h > inner.height()) {
        w = inner.height() / h * w;
        h = inner.height();
    }
    return QRectF((inner.width() - w) / 2, (inner.height() - h) / 2, w, h);
}

void Fit_Picture(QLabel* box, const QImage& picture) {
    if (!box) throw AppError(91, QStringLiteral("Fit_Picture"), QStringLiteral("Object variable not set"));
    box->clear();
    if (picture.isNull())
        throw AppError(481, QStringLiteral("Fit_Picture"), QStringLiteral("Invalid picture"));
    const QSize inner = box->contentsRect().size();
    if (inner.isEmpty()) return;
    QImage canvas(inner, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(box->palette().color(box->backgroundRole()));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture at its size on the display (its pixels are the layout's), shrunk to fit.
    p.drawImage(Fit_Rect(QSizeF(picture.size()) * platform::displayScale(), inner), picture);
    p.end();
    box->setPixmap(QPixmap::fromImage(canvas));
}

} // namespace Transparent
