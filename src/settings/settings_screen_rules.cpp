#include "settings/settings_screen_rules.h"

#include "store/file_io_basics.h"
#include "store/games.h"

namespace Settings_Rules {

namespace {

// The category of the program's own sounds and colours, on the slot no game has.
const QString& otherCategory() {
    static const QString text = QStringLiteral("Other");
    return text;
}

} // namespace

QStringList Category_Texts() {
    QStringList texts;
    for (const store::Game_Descriptor* game : store::Games())
        texts << QString::fromUtf8(game->caption);
    texts << otherCategory();
    return texts;
}

int Category_Index(const QString& text) {
    const QString category = text.trimmed();
    if (category == otherCategory()) return store::kOtherSlot;
    const store::Game_Descriptor* game = store::Game_Of_Caption(category);
    return game ? game->slot : -1;
}

QString Background_Design_Name(int slot) {
    if (slot == store::kOtherSlot) return QStringLiteral("No Image");
    const store::Game_Descriptor* game = store::Game_Of_Slot(slot);
    return game ? QString::fromUtf8(game->picture_name) : QString();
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
    const store::Game_Descriptor* game = store::Game_Of_Form(formName);
    return game ? game->slot : -1;
}

} // namespace Settings_Rules
