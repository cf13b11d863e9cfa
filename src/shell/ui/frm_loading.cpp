#include "shell/ui/frm_loading.h"

#include "platform/ui/app_look.h"
#include "platform/ui/twips.h"

#include <QPainter>

namespace {
QFont Arial(double points) {
    QFont f(platform::ui::sansFamily());
    f.setPixelSize(int(points * 4.0 / 3.0 + 0.5));
    return f;
}
} // namespace

frmLoading::frmLoading() : Form(nullptr) {
    setObjectName(QStringLiteral("frmLoading"));
    setWindowTitle(QStringLiteral("Loading Vantorel"));
    setWidth(kWidth);
    setHeight(kHeight);
    lblVantorel = new QLabel(QStringLiteral("Loading Vantorel..."), this);
    lblVantorel->setFont(Arial(27.75));
    lblVantorel->move(platform::ui::px(360), platform::ui::px(240));
    lblVantorel->adjustSize();
    lblLoading = new QLabel(QStringLiteral("Settings"), this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->setFont(Arial(20.25));
    lblLoading->move(platform::ui::px(360), platform::ui::px(960));
    lblLoading->setMinimumWidth(platform::ui::px(kWidth - 720));
    lblLoading->adjustSize();
    for (QLabel* l : {lblVantorel, lblLoading}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(16, 48, 16));
        l->setPalette(p);
    }
    centerOnScreen();
}

void frmLoading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0xFF, 0x80));  // &H0080FF80
    p.setPen(QPen(QColor(40, 90, 40), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
