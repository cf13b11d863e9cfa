#include "settings/settings_screen_rules.h"

#include "store/file_io_basics.h"

namespace Settings_Rules {

const QStringList& Category_Texts() {
    static const QStringList texts{
        QStringLiteral("'01"),         QStringLiteral("ATC"),      QStringLiteral("Baseball"),
        QStringLiteral("Cricket"),     QStringLiteral("Golf"),     QStringLiteral("Killer"),
        QStringLiteral("Pint Battle"), QStringLiteral("Shanghai"), QStringLiteral("Practice"),
        QStringLiteral("Tournament"),  QStringLiteral("Other")};
    return texts;
}

int Category_Index(const QString& text) {
    static const QStringList bySlot{
        QStringLiteral("'01"),      QStringLiteral("ATC"),      QStringLiteral("Baseball"),
        QStringLiteral("Cricket"),  QStringLiteral("Golf"),     QStringLiteral("Pint Battle"),
        QStringLiteral("Shanghai"), QStringLiteral("Practice"), QStringLiteral("Tournament"),
        QStringLiteral("Other"),    QStringLiteral("Killer")};
    return int(bySlot.indexOf(text.trimmed()));
}

QString Background_Design_Name(int slot) {
    static const QStringList names{
        QStringLiteral("01"),       QStringLiteral("ATC"),      QStringLiteral("Baseball"),
        QStringLiteral("Cricket"),  QStringLiteral("Golf"),     QStringLiteral("Pint Battle"),
        QStringLiteral("Shanghai"), QStringLiteral("Practice"), QStringLiteral("Tournament"),
        QStringLiteral("No Image"), QStringLiteral("Killer")};
    return slot >= 0 && slot < names.size() ? names.at(slot) : QString();
}

QStringList Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

QStringList Start_Values() {
    QStringList out;
    for (int n = 101; n <= 901; n += 100)
        out << QString::number(n);
    return out;
}

QStringList Legs_Values() {
    QStringList out;
    for (int n = 3; n <= 35; n += 2)
        out << QString::number(n);
    return out;
}

QStringList Sets_Values() {
    QStringList out;
    for (int n = 3; n <= 13; n += 2)
        out << QString::number(n);
    return out;
}

QStringList Practice_Targets() {
    QStringList out;
    for (int n = 20; n >= 1; --n)
        out << QStringLiteral("T%1").arg(n) << QStringLiteral("D%1").arg(n) << QString::number(n);
    out << QStringLiteral("DB") << QStringLiteral("B");
    return out;
}

QString Practice_Description(int type, const QString& target) {
    switch (type) {
    case 1:
        return QStringLiteral("Doubles or Triples will NOT count.");
    case 2:
        return QStringLiteral("Singles or Triples will NOT count.");
    case 3:
        return QStringLiteral("Singles or Doubles will NOT count.");
    case 4:
        return QStringLiteral("A random mix of ALL possible targets.");
    case 5:
        return QStringLiteral("Single numbers 15-20 including Bull.");
    case 6:
        return QStringLiteral("Single numbers 1-20, just like ATC.");
    case 7:
        return QStringLiteral("All targets will be ") + target + QStringLiteral(".");
    default:
        return QString();
    }
}

Shanghai_Stop_Choice Shanghai_Stop_List(int start, int keep) {
    Shanghai_Stop_Choice c;
    c.entries = Numbers(start + 1, 20);
    if (start < keep && keep <= 20)
        c.stop = QString::number(keep);
    else if (!c.entries.isEmpty())
        c.stop = c.entries.first();
    return c;
}

int Background_Slot_Of_Form(const QString& formName) {
    static const QStringList bySlot{QStringLiteral("frm01"),         QStringLiteral("frmATC"),
                                    QStringLiteral("frmBaseBall"),   QStringLiteral("frmCricket"),
                                    QStringLiteral("frmGolf"),       QStringLiteral("frmPintBattle"),
                                    QStringLiteral("frmShanghai"),   QStringLiteral("frmPractice"),
                                    QStringLiteral("frmTournament"), QString(),
                                    QStringLiteral("frmKiller")};
    if (formName.isEmpty()) return -1;
    return int(bySlot.indexOf(formName));
}

} // namespace Settings_Rules
