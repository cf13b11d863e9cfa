/*
 * Supplies the shared pieces of the program's windows: fonts, label colours, answers to common
 * keys, a painted ground and two kinds of title row. The functions keep no state of their own. The
 * title builders return plain pointers to controls that belong to their Qt parent, and leave the
 * clicks to the caller. The key helpers act at once and return whether the key was used up.
 */
#include "shell/ui/window_parts.h"

#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/twips.h"
#include "shell/ui/themes.h"
#include "store/state_colours.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>

namespace Menus {

using platform::ui::ClickLabel;
using platform::ui::CloseCross;
using platform::ui::Help_Circle;
using platform::ui::placeTwips;

QFont Arial(double points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

QFont Sans(double points, bool bold) {
    QFont f(platform::ui::sansFamily());
    f.setPointSizeF(platform::ui::pt(points));
    f.setBold(bold);
    return f;
}

void Set_Label_Colour(QWidget* w, const QColor& c) {
    // Changes a copy of the palette, so the label's other colour roles stay as they were.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

bool Close_Or_Help_Key(platform::ui::Form* form, const QKeyEvent& key, const std::function<void()>& help) {
    if (key.key() == Qt::Key_Escape) {
        form->Unload();
        return true;
    }
    if (key.key() == Qt::Key_F1) {
        // An empty function would throw std::bad_function_call here, so the caller must pass a
        // callable one.
        help();
        return true;
    }
    return false;
}

bool Cancel_Or_Save_Key(const QKeyEvent& key, const std::function<void()>& cancel,
                        const std::function<void()>& save) {
    if (key.key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        save();
        return true;
    }
    return false;
}

void Paint_Setup_Ground(QWidget* w, const QColor& top) {
    QPainter p(w);
    QLinearGradient g(0, 0, 0, w->height());
    g.setColorAt(0, top);
    g.setColorAt(1, QColor(0, 0, 0x50));
    p.fillRect(w->rect(), g);
    p.setPen(QColor(0x3b, 0x48, 0x69));
    // A one-pixel pen draws one pixel past the rectangle's right and bottom, so without the
    // shrinking those two edges would fall outside the widget.
    p.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

Window_Title Build_Window_Title(platform::ui::Form* form, const QString& title, int width, int height,
                                const QFont& titleFont, const QFont& helpFont) {
    Window_Title t{};
    t.back = new QLabel(form);
    t.back->setObjectName(QStringLiteral("lblTileBack"));
    placeTwips(t.back, 0, 0, width, height);
    t.text = new QLabel(title, form);
    t.text->setObjectName(QStringLiteral("lblTitleText"));
    t.text->setFont(titleFont);
    t.text->setAlignment(Qt::AlignCenter);
    // Leaves 720 twips free on each side: at a width of 6000 the title covers 720 to 5280, clear
    // of the circle (120 to 570) and the cross (5400 to 5880).
    placeTwips(t.text, 720, 0, width - 1440, height);
    form->makeDragHandle(t.text);

    t.circle = new QLabel(form);
    t.circle->setObjectName(QStringLiteral("lblCircle"));
    placeTwips(t.circle, 120, 75, 450, 450);
    t.help = new ClickLabel(QStringLiteral("?"), form);
    t.help->setObjectName(QStringLiteral("lblHelp"));
    t.help->setFont(helpFont);
    t.help->setAlignment(Qt::AlignCenter);
    t.help->setToolTip(QStringLiteral("Help"));
    placeTwips(t.help, 120, 75, 450, 450);

    t.close = new CloseCross(form);
    t.close->setObjectName(QStringLiteral("lblClose"));
    placeTwips(t.close, width - 600, 60, 480, 480);
    CloseCross* close = t.close;
    // Captures the pointer by value because the local struct is gone when the handler runs; the
    // theme colour is read at each move, so a changed theme is followed.
    form->onMouseMove(t.text, [close] {
        close->setHot(false);
        close->setTextColor(Theme_Color(G_Colours.Color_Text));
    });
    return t;
}

Help_Title Build_Help_Title(QWidget* parent, const QString& title, int width, const QRect& textPlace,
                            const QFont& titleFont, const QFont& helpFont) {
    Help_Title t{};
    t.back = new QLabel(parent);
    t.back->setAutoFillBackground(true);
    placeTwips(t.back, 0, 0, width, 735);
    t.text = new QLabel(title, parent);
    t.text->setFont(titleFont);
    t.text->setAlignment(Qt::AlignCenter);
    placeTwips(t.text, textPlace.x(), textPlace.y(), textPlace.width(), textPlace.height());
    t.circle = new Help_Circle(parent);
    placeTwips(t.circle, 240, 90, 555, 555);
    t.help = new ClickLabel(QStringLiteral("?"), parent);
    t.help->setFont(helpFont);
    t.help->setAlignment(Qt::AlignCenter);
    placeTwips(t.help, 240, 90, 555, 555);
    return t;
}

} // namespace Menus
