#include "shell/ui/themes.h"

#include "platform/app_error.h"
#include "platform/do_events.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "store/globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVariantMap>
#include <QGroupBox>
#include <QLabel>

#include <vector>

namespace Menus {

QColor Theme_Color(int bgr) { return platform::ui::fromBgr(bgr); }

namespace {
// Whether a style sheet (the widget's own, an ancestor's or the application's) decides the look of
// the widget; the palette alone does not show there.
bool Styled(const QWidget* w) {
    if (qApp && !qApp->styleSheet().isEmpty()) return true;
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->styleSheet().isEmpty()) return true;
    return false;
}

// Sets one property of the widget's own style sheet rule, keeping the sheet it was designed with.
void Style_Rule(QWidget* w, const char* property, const QColor& c) {
    if (!w->property("baseStyleSheet").isValid()) w->setProperty("baseStyleSheet", w->styleSheet());
    QVariantMap rules = w->property("themeRules").toMap();
    rules.insert(QString::fromLatin1(property), c.name());
    w->setProperty("themeRules", rules);
    QString body;
    for (auto it = rules.cbegin(); it != rules.cend(); ++it)
        body += it.key() + QStringLiteral(": ") + it.value().toString() + QStringLiteral("; ");
    // An id selector where the name allows one (it outranks the design's own rules for the name).
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString name = w->objectName();
    const QString selector = name.isEmpty()                      ? QString::fromLatin1(w->metaObject()->className())
                             : identifier.match(name).hasMatch() ? QLatin1Char('#') + name
                                                                 : QStringLiteral("*[objectName=\"%1\"]").arg(name);
    QString base = w->property("baseStyleSheet").toString();
    // A design sheet of bare declarations ("color: #202020;") cannot stand beside a rule (Qt refuses
    // the whole sheet): it opens the theme's rule instead, whose own declarations follow and win.
    if (!base.contains(QLatin1Char('{'))) {
        QString own = base.trimmed();
        if (!own.isEmpty() && !own.endsWith(QLatin1Char(';'))) own += QLatin1Char(';');
        body = own.isEmpty() ? body : own + QLatin1Char(' ') + body;
        base.clear();
    }
    QString sheet = base + QLatin1Char('\n') + selector + QStringLiteral(" { ") + body + QStringLiteral("}");
    // A background from a style sheet also fills the round or square mark of an option or check
    // box, which then vanishes on a dark theme: give the mark its own light face.
    // The mark is 14 pixels of the layout across in both states (a hairline ring around a white face,
    // or a thick blue ring round a small face), and a round one stays round at any display factor.
    const bool round = qobject_cast<QRadioButton*>(w) != nullptr;
    if (rules.contains(QStringLiteral("background-color")) && (round || qobject_cast<QCheckBox*>(w))) {
        const int side = platform::ui::dp(14), ring = platform::ui::dp(4);
        const int radius = round ? side / 2 : platform::ui::dp(2);
        sheet += QStringLiteral("\n%1::indicator { width: %2px; height: %2px; border: 1px solid #808080; "
                                "border-radius: %4px; background-color: #FFFFFF; }"
                                "\n%1::indicator:checked { background-color: #FFFFFF; border: %5px solid #2F6FD0; "
                                "width: %3px; height: %3px; }")
                     .arg(selector)
                     .arg(side - 2)
                     .arg(side - 2 * ring)
                     .arg(radius)
                     .arg(ring);
    }
    w->setStyleSheet(sheet);
}
} // namespace

void Set_Text_Color(QWidget* w, const QColor& c) {
    if (!w) return;
    if (Styled(w)) Style_Rule(w, "color", c);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
    if (auto* line = qobject_cast<Line_Shape*>(w)) line->setLineColor(c);
    w->update();
}

void Set_Back_Color(QWidget* w, const QColor& c) {
    if (!w) return;
    if (Styled(w)) Style_Rule(w, "background-color", c);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->update();
}

QColor Text_Color(const QWidget* w) { return w ? w->palette().color(QPalette::WindowText) : QColor(); }
QColor Back_Color(const QWidget* w) { return w ? w->palette().color(QPalette::Window) : QColor(); }

void Set_Header_Colors() {
    try {
        frmHeader* h = Header();
        if (!h) h = Reload_Header(G.Current_Form);
        if (!h) return;
        const QColor back = Theme_Color(G.Color_Background);
        const QColor text = Theme_Color(G.Color_Text);
        Set_Back_Color(h->fraHeader, back);
        Set_Back_Color(h, back);
        Set_Text_Color(h->lblGameTime, Theme_Color(G.Color_GameTime));
        Set_Text_Color(h->lblRound, Theme_Color(G.Color_GameTime));
        Set_Text_Color(h->lblLegsSets, Theme_Color(G.Color_LegsSets));
        Set_Back_Color(h->lblStart, Theme_Color(G.Color_StartButton));
        Set_Text_Color(h->lblStart, Theme_Color(G.Color_StartText));
        for (QWidget* w : std::vector<QWidget*>{h->lblKB, h->lblHeaderName, h->lblMenu_Games, h->lblMenu_Setup,
                                                 h->lblSettings, h->lblMenu_Help, h->lblMenu_View, h->lblMenu_Exit})
            Set_Text_Color(w, text);
        for (auto* a : h->lblArrow) Set_Text_Color(a, text);
        for (auto* d : h->MenuDiv) Set_Text_Color(d, text);
        platform::doEvents();
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Set_Header_Colors"), QStringLiteral("Menus"), e);
    }
}

namespace {
// One group of controls of a screen: a name and its indexes (-1 for a single control).
struct Named {
    const char* name;
    int first = -1;
    int last = -1;
};

struct Screen_Colors {
    const char* form;
    std::vector<Named> labels;      // text colour only
    std::vector<Named> backLabels;  // back and text colour (Golf's score table)
    std::vector<Named> controls;    // frames, option buttons, check boxes: back and text colour
};

const std::vector<Screen_Colors>& Screens() {
    static const std::vector<Screen_Colors> screens{
        {"frm01",
         {{"lblPlayersName"}, {"lblKB", 1, 2}, {"lblNum", 1, 4}, {"lblStartVal"}, {"lblLegs"}, {"lblSets"}},
         {},
         {{"fraDartIn"}, {"optSIn"}, {"optDIn"}, {"fraDartOut"}, {"optSOut"}, {"optDOut"}, {"frmGameType"},
          {"optGameType", 1, 3}}},
        {"frmATC", {{"lblPlayersATC", 0, 1}, {"lblKB", 1, 2}, {"lblNum", 1, 12}}, {}, {}},
        {"frmBaseBall", {{"lblPlayersName"}, {"lblKB"}, {"lblNum", 1, 4}}, {}, {{"chk7thInning"}}},
        {"frmCricket", {{"lblPlayersName"}, {"lblNum", 1, 2}, {"lblKB", 1, 2}}, {}, {}},
        {"frmGolf",
         {{"lblPlayersName"}, {"lblKB"}, {"lblNum", 1, 4}},
         {{"lblPlayer", 1, 4}, {"lblTotals"}},
         {{"fraScoring"}, {"fraHoles"}, {"optHoles", 1, 3}, {"optScoringOptions", 1, 2}, {"chkColor"},
          {"chkShowAvatar"}, {"chkHorizontalKey"}}},
        {"frmPintBattle",
         {{"lblPlayersName"}, {"lblKB"}, {"lblNum", 1, 2}},
         {},
         {{"fraMinus"}, {"optMiss", 0, 3}, {"fraMarks"}, {"optCount", 1, 4}}},
        {"frmShanghai",
         {{"lblPlayersShanghai", 0, 1}, {"lblKB", 1, 2}, {"lblNum", 1, 12}, {"lblMiss"}, {"lblStartRound"},
          {"lblStopRound"}},
         {},
         {{"chkRandom"}, {"chkMultiplier"}, {"chkTripleRound"}, {"optTripleMiss", 0, 1}}},
        {"frmKiller",
         {{"lblPlayersKiller", 0, 1}, {"lblKNum", 0, 1}, {"lblKB", 1, 2}, {"lblNum", 1, 12}},
         {},
         {{"chkRandomizeStart"}, {"chkFriendlyFire"}, {"chkBecomeKiller"}, {"chkHoneymoonLife"}, {"fraTargetType"},
          {"optTargetType", 0, 1}, {"fraLives"}, {"optLives", 0, 3}}},
        {"frmPractice", {{"lblDesc"}}, {}, {{"fraGameType"}, {"optTargetType", 1, 7}}},
        {"frmTournament",
         {{"lblPlayersTourn", 0, 1}, {"lblKB"}, {"lblNum", 1, 8}, {"lblTourName"}},
         {},
         {{"chkRandom"}}},
    };
    return screens;
}

template <class Fn> void Each(QWidget& screen, const std::vector<Named>& group, Fn fn) {
    for (const Named& n : group) {
        const QString name = QString::fromLatin1(n.name);
        if (n.first < 0) fn(Named_Control(screen, name));
        else
            for (int i = n.first; i <= n.last; ++i) fn(Named_Control(screen, name, i));
    }
}
} // namespace

void Set_Form_Colors() {
    try {
        QWidget* screen = G.Current_Form;
        if (!screen) return;
        const QString form = screen->objectName();
        const QColor back = Theme_Color(G.Color_Background);
        const QColor text = Theme_Color(G.Color_Text);
        for (const Screen_Colors& s : Screens()) {
            if (form != QLatin1String(s.form)) continue;
            Set_Back_Color(Named_Control(*screen, QStringLiteral("fraSettings")), back);
            Each(*screen, s.labels, [&](QWidget* w) { Set_Text_Color(w, text); });
            Each(*screen, s.backLabels, [&](QWidget* w) {
                Set_Back_Color(w, back);
                Set_Text_Color(w, text);
            });
            Each(*screen, s.controls, [&](QWidget* w) {
                Set_Back_Color(w, back);
                Set_Text_Color(w, text);
            });
            return;
        }
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Set_Form_Colors"), QStringLiteral("Menus"), e);
    }
}

} // namespace Menus
