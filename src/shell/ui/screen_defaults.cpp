#include "shell/ui/screen_defaults.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/vb_runtime.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "store/globals.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace Menus {

namespace {

QString Indexed(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

template <class T> T* Typed(QWidget& screen, const QString& name, int index = -1) {
    QWidget* w = Named_Control(screen, name, index);
    auto* typed = qobject_cast<T*>(w);
    if (!typed)
        throw AppError(438, QStringLiteral("Get_Defaults"),
                       QStringLiteral("Object doesn't support this property or method (%1)").arg(Indexed(name, index)));
    return typed;
}

void Choose(QWidget& screen, const QString& name, int index = -1) {
    Typed<QAbstractButton>(screen, name, index)->setChecked(true);
}

void Check(QWidget& screen, const QString& name, int value) {
    auto* box = Typed<QCheckBox>(screen, name);
    if (value < 0 || value > 2) throw AppError(380, QStringLiteral("Get_Defaults"), QStringLiteral("Invalid property value"));
    box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void Set_Text(QWidget& screen, const QString& name, const QString& text) {
    QWidget* w = Named_Control(screen, name);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable()) combo->setEditText(text);
        else if (int i = combo->findText(text); i >= 0) combo->setCurrentIndex(i);
        else throw AppError(383, QStringLiteral("Get_Defaults"), QStringLiteral("'Text' property is read-only"));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else {
        throw AppError(438, QStringLiteral("Get_Defaults"),
                       QStringLiteral("Object doesn't support this property or method (%1)").arg(name));
    }
}

void Select_Entry(QWidget& screen, const QString& name, int position) {
    auto* combo = Typed<QComboBox>(screen, name);
    if (position < -1 || position >= combo->count())
        throw AppError(380, QStringLiteral("Get_Defaults"), QStringLiteral("Invalid property value"));
    combo->setCurrentIndex(position);
}

} // namespace

void Get_Defaults(QWidget& s) {
    try {
        for (std::size_t i = 1; i <= 15 && i < G.Game_Player_Names.size(); ++i) G.Game_Player_Names[i].clear();
        G.Number_Of_Players = 2;
        const QString form = s.objectName();
        if (form == QLatin1String("frm01")) {
            const QString start = QString::number(G.Default_01);
            Select_Entry(s, QStringLiteral("cbo01"), start.left(1).toInt() - 1);
            if (G.Dart_In == QLatin1String("D")) Choose(s, QStringLiteral("optDIn"));
            else Choose(s, QStringLiteral("optSIn"));
            if (G.Dart_Out == QLatin1String("S")) Choose(s, QStringLiteral("optSOut"));
            else Choose(s, QStringLiteral("optDOut"));
            Choose(s, QStringLiteral("optGameType"), G.Game_Type_01);
            Set_Text(s, QStringLiteral("cboLegs"), QString::number(G.Default_Legs));
            Set_Text(s, QStringLiteral("cboSets"), QString::number(G.Default_Sets));
        } else if (form == QLatin1String("frmBaseBall")) {
            Set_Text(s, QStringLiteral("lblScoreboardName"), G.Scoreboard_Title);
            Typed<QLabel>(s, QStringLiteral("imgCenter"))->setPixmap(QPixmap(platform::resolvePath(G.Scoreboard_Center)));
            Check(s, QStringLiteral("chk7thInning"), G.Seventh_Inning);
        } else if (form == QLatin1String("frmGolf")) {
            Choose(s, QStringLiteral("optHoles"), G.Golf_Holes);
            Check(s, QStringLiteral("chkColor"), G.Golf_Color);
            Check(s, QStringLiteral("chkShowAvatar"), G.Golf_Avatar);
        } else if (form == QLatin1String("frmKiller")) {
            for (int i = 0; i <= 3; ++i) {
                auto* opt = Typed<QAbstractButton>(s, QStringLiteral("optLives"), i);
                if (vb::Val(opt->text()) == G.Killer_Lives) opt->setChecked(true);
            }
            Choose(s, QStringLiteral("optTargetType"), G.Killer_Target);
            auto* hits = Typed<QComboBox>(s, QStringLiteral("cboBecomeKiller"));
            for (int i = 0; i < hits->count(); ++i)
                if (vb::Val(hits->itemText(i)) == G.Killer_Hits) hits->setCurrentIndex(i);
            Check(s, QStringLiteral("chkBecomeKiller"), G.Killer_Marks);
            hits->setEnabled(G.Killer_Marks == 1);
            Check(s, QStringLiteral("chkFriendlyFire"), G.Killer_Friendly_Fire);
            Check(s, QStringLiteral("chkRandomizeStart"), G.Killer_Random);
            Check(s, QStringLiteral("chkHoneymoonLife"), G.Killer_Honeymoon);
        } else if (form == QLatin1String("frmPintBattle")) {
            Choose(s, QStringLiteral("optMiss"), G.Pint_Miss);
            Choose(s, QStringLiteral("optCount"), G.Pint_Marks);
            Set_Text(s, QStringLiteral("txtMarks"), QString::number(G.Pint_Custom));
        } else if (form == QLatin1String("frmShanghai")) {
            Set_Text(s, QStringLiteral("cboStartRounds"), G.Shanghai_Start);
            Set_Text(s, QStringLiteral("cboStopRounds"), G.Shanghai_Stop);
            Check(s, QStringLiteral("chkRandom"), G.Shanghai_Random);
            Check(s, QStringLiteral("chkMultiplier"), G.Shanghai_Multiplier);
            Check(s, QStringLiteral("chkTripleRound"), G.Shanghai_Triple);
            Set_Text(s, QStringLiteral("cboTriple"), QString::number(G.Shanghai_TRound));
            Choose(s, QStringLiteral("optTripleMiss"), G.Shanghai_Miss);
        } else if (form == QLatin1String("frmPractice")) {
            G.Practice_Default_Type = int(vb::Val(G.Practice_TType));
            if (G.Practice_Default_Type == 0) G.Practice_Default_Type = 4;
            Choose(s, QStringLiteral("optTargetType"), G.Practice_Default_Type);
            Set_Text(s, QStringLiteral("cboSpecific"), G.Practice_Spec);
        } else if (form == QLatin1String("frmTournament")) {
            Set_Text(s, QStringLiteral("txtTournName"), G.Tournament_Name);
            Check(s, QStringLiteral("chkRandom"), G.Tournament_Random);
        }
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Get_Defaults"), QStringLiteral("Menus"), e);
    }
}

} // namespace Menus
