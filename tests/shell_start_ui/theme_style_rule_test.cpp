// Theme colours on a control whose own style sheet is a bare list of declarations.
#include "shell/ui/themes.h"
#include "support/program_folder_fixture.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {
QStringList& warnings() {
    static QStringList w;
    return w;
}
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings() << text;
}
} // namespace

TEST(ThemeStyleRule, BareDeclarationsOfTheDesignStayParseableAndTheThemeWins) {
    struct Case {
        const char* name;
        const char* own;
    } const cases[] = {
        {"lblKB(1)", "color: #202020;"},
        {"lblNum(2)", "color: #202020; font-weight: bold"},
        {"lblPlayersName", ""},
        {"lblKB(2)", "QLabel { color: #202020; }"},
    };
    QFrame panel;
    panel.setStyleSheet(QStringLiteral("QFrame { background: #123456; }"));
    panel.show();
    warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&collect);
    for (const Case& c : cases) {
        auto* label = new QLabel(QStringLiteral("1"), &panel);
        label->setObjectName(QString::fromLatin1(c.name));
        label->setStyleSheet(QString::fromLatin1(c.own));
        label->show();
        Menus::Set_Text_Color(label, QColor(0xFF, 0xFF, 0x00));
        Menus::Set_Text_Color(label, QColor(0xFF, 0x00, 0xFF)); // a second theme replaces the first
        label->ensurePolished();
        QCoreApplication::processEvents();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0xFF)) << c.name;
        EXPECT_EQ(Menus::Text_Color(label), QColor(0xFF, 0x00, 0xFF)) << c.name;
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}
