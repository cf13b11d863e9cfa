#include "shell/ui/themes.h"

#include "shell/ui/game_screen.h"
#include "platform/app_error.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "store/games.h"
#include "store/state_colours.h"
#include "store/state_game.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVariantMap>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPointer>

#include <algorithm>

#include <initializer_list>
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

struct Colour_Rule {
    const char* property;
    QColor colour;
};

// The widget's style sheet with properties of its own rule set, keeping the sheet it was designed
// with (the properties are remembered for the next change).
QString Themed_Sheet(QWidget* w, std::initializer_list<Colour_Rule> changes) {
    if (!w->property("baseStyleSheet").isValid()) w->setProperty("baseStyleSheet", w->styleSheet());
    QVariantMap rules = w->property("themeRules").toMap();
    for (const Colour_Rule& change : changes)
        rules.insert(QString::fromLatin1(change.property), change.colour.name());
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
    return sheet;
}

// Sets properties of the widget's own style sheet rule (see Themed_Sheet). A sheet set anew restyles
// the widget and its children, which is most of the cost of theming a screen: the properties of one
// change go in at once, and the same sheet again, which would only restyle them to the looks they
// have, is not set.
void Style_Rules(QWidget* w, std::initializer_list<Colour_Rule> changes) {
    const QString sheet = Themed_Sheet(w, changes);
    if (sheet != w->styleSheet()) w->setStyleSheet(sheet);
}

void Text_Palette(QPalette& p, const QColor& c) {
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
}

void Back_Palette(QPalette& p, const QColor& c) {
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
}

// The back colour in the palette and the fill, then the rules in the widget's sheet (see
// Style_Rules). The sheet is set after the fill: a sheet that draws the background turns the fill off
// as it styles the widget, so that its round corners show. A styled widget whose sheet is not set
// again keeps its fill as the sheet left it, where the fill turned on again would paint the square
// behind the corners.
void Back_And_Rules(QWidget* w, const QColor& back, std::initializer_list<Colour_Rule> rules) {
    const bool styled = Styled(w);
    const QString sheet = styled ? Themed_Sheet(w, rules) : QString();
    const bool restyle = styled && sheet != w->styleSheet();
    QPalette p = w->palette();
    Back_Palette(p, back);
    w->setPalette(p);
    if (!styled || restyle || !w->testAttribute(Qt::WA_WState_Polished)) w->setAutoFillBackground(true);
    if (restyle) w->setStyleSheet(sheet);
}

// Set_Back_Color and then Set_Text_Color, with one new style sheet for the two.
void Set_Back_And_Text_Colors(QWidget* w, const QColor& back, const QColor& text) {
    if (!w) return;
    Back_And_Rules(w, back, {{"background-color", back}, {"color", text}});
    QPalette p = w->palette();
    Text_Palette(p, text);
    w->setPalette(p);
    if (auto* line = qobject_cast<Line_Shape*>(w)) line->setLineColor(text);
    w->update();
}
} // namespace

void Set_Text_Color(QWidget* w, const QColor& c) {
    if (!w) return;
    if (Styled(w)) Style_Rules(w, {{"color", c}});
    QPalette p = w->palette();
    Text_Palette(p, c);
    w->setPalette(p);
    if (auto* line = qobject_cast<Line_Shape*>(w)) line->setLineColor(c);
    w->update();
}

void Set_Back_Color(QWidget* w, const QColor& c) {
    if (!w) return;
    Back_And_Rules(w, c, {{"background-color", c}});
    w->update();
}

QColor Text_Color(const QWidget* w) { return w ? w->palette().color(QPalette::WindowText) : QColor(); }
QColor Back_Color(const QWidget* w) { return w ? w->palette().color(QPalette::Window) : QColor(); }

void Set_Settings_Panel_Color(GameScreen& screen, QWidget& panel) {
    if (store::Game_Of_Form(screen.objectName()))
        Set_Back_Color(&panel, Theme_Color(G_Colours.Color_Background));
}

void Set_Header_Colors() {
    try {
        frmHeader* h = Header();
        if (!h) h = Reload_Header(G_Game.Current_Form);
        if (!h) return;
        const QColor back = Theme_Color(G_Colours.Color_Background);
        const QColor text = Theme_Color(G_Colours.Color_Text);
        Set_Back_Color(h->fraHeader, back);
        Set_Back_Color(h, back);
        Set_Text_Color(h->lblGameTime, Theme_Color(G_Colours.Color_GameTime));
        Set_Text_Color(h->lblRound, Theme_Color(G_Colours.Color_GameTime));
        Set_Text_Color(h->lblLegsSets, Theme_Color(G_Colours.Color_LegsSets));
        Set_Back_Color(h->lblStart, Theme_Color(G_Colours.Color_StartButton));
        Set_Text_Color(h->lblStart, Theme_Color(G_Colours.Color_StartText));
        for (QWidget* w : std::vector<QWidget*>{h->lblKB, h->lblHeaderName, h->lblMenu_Games, h->lblMenu_Setup,
                                                 h->lblSettings, h->lblMenu_Help, h->lblMenu_View, h->lblMenu_Exit})
            Set_Text_Color(w, text);
        for (auto* a : h->lblArrow) Set_Text_Color(a, text);
        for (auto* d : h->MenuDiv) Set_Text_Color(d, text);
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Set_Header_Colors"), QStringLiteral("Menus"), e);
    }
}

namespace {
template <class Fn> void Each(QWidget& screen, const std::vector<Themed_Controls>& group, Fn fn) {
    for (const Themed_Controls& n : group) {
        const QString name = QString::fromLatin1(n.name);
        if (n.first < 0) fn(Named_Control(screen, name));
        else
            for (int i = n.first; i <= n.last; ++i) fn(Named_Control(screen, name, i));
    }
}

// The screens of the Games menu's entries, each with its own list of panel controls. The controls
// painted are added to `painted` when it is given.
void Color_Panel_Controls(GameScreen& screen, std::vector<QWidget*>* painted = nullptr) {
    if (!store::Game_Of_Form(screen.objectName())) return;
    const Panel_Theme& theme = screen.info().Theme;
    const QColor back = Theme_Color(G_Colours.Color_Background);
    const QColor text = Theme_Color(G_Colours.Color_Text);
    const auto note = [painted](QWidget* w) {
        if (painted) painted->push_back(w);
        return w;
    };
    // A screen just made has its panel in this colour already (Set_Settings_Panel_Color): the
    // panel keeps its sheet then.
    Set_Back_Color(note(Named_Control(screen, QStringLiteral("fraSettings"))), back);
    Each(screen, theme.labels, [&](QWidget* w) { Set_Text_Color(note(w), text); });
    Each(screen, theme.backLabels, [&](QWidget* w) { Set_Back_And_Text_Colors(note(w), back, text); });
    Each(screen, theme.controls, [&](QWidget* w) { Set_Back_And_Text_Colors(note(w), back, text); });
}

// A screen made ahead as its colours left its panel controls, for its load to know that painting
// them again would change nothing: the same theme colours, and each control with the style sheet,
// palette and fill that the painting gave it.
struct Painted_Ahead {
    struct Control {
        QPointer<QWidget> widget;
        QString sheet;
        QPalette palette;
        bool fill = false;

        static Control Of(QWidget* w) { return {w, w->styleSheet(), w->palette(), w->autoFillBackground()}; }
        bool unchanged() const {
            return widget && widget->styleSheet() == sheet && widget->palette() == palette &&
                   widget->palette().resolveMask() == palette.resolveMask() &&
                   widget->autoFillBackground() == fill;
        }
    };
    QPointer<GameScreen> screen;
    QColor back, text;
    std::vector<Control> controls;
};

std::vector<Painted_Ahead>& painted_ahead() {
    static std::vector<Painted_Ahead> screens;
    return screens;
}

// Whether the screen's panel controls are as its painting ahead left them, in today's colours;
// answers once for each painting ahead.
bool Still_As_Painted_Ahead(GameScreen& screen) {
    auto& all = painted_ahead();
    std::erase_if(all, [](const Painted_Ahead& p) { return p.screen.isNull(); });
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const Painted_Ahead& p) { return p.screen == &screen; });
    if (it == all.end()) return false;
    const Painted_Ahead kept = std::move(*it);
    all.erase(it);
    if (kept.back != Theme_Color(G_Colours.Color_Background) ||
        kept.text != Theme_Color(G_Colours.Color_Text))
        return false;
    return std::all_of(kept.controls.begin(), kept.controls.end(),
                       [](const Painted_Ahead::Control& c) { return c.unchanged(); });
}
} // namespace

void Set_Form_Colors() {
    try {
        // A screen made ahead whose controls are as its painting left them keeps them: painting
        // them again in the same colours would set each the style sheet and palette it has.
        if (GameScreen* screen = Current_Game_Screen(); screen && !Still_As_Painted_Ahead(*screen))
            Color_Panel_Controls(*screen);
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Set_Form_Colors"), QStringLiteral("Menus"), e);
    }
}

void Set_Spare_Screen_Colors(GameScreen& screen) {
    try {
        Color_Panel_Controls(screen);
    } catch (const std::exception&) {
    }
}

void Keep_Spare_Screen_Colors(GameScreen& screen) {
    try {
        // Painted once more as its load paints it (its controls have taken their style sheets'
        // looks since), and the outcome kept.
        Painted_Ahead kept{
            &screen, Theme_Color(G_Colours.Color_Background), Theme_Color(G_Colours.Color_Text), {}};
        std::vector<QWidget*> painted;
        Color_Panel_Controls(screen, &painted);
        for (QWidget* w : painted) kept.controls.push_back(Painted_Ahead::Control::Of(w));
        auto& all = painted_ahead();
        std::erase_if(all, [&](const Painted_Ahead& p) { return p.screen.isNull() || p.screen == &screen; });
        all.push_back(std::move(kept));
    } catch (const std::exception&) {
    }
}

} // namespace Menus
