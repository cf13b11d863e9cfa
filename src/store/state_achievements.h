#pragma once
// Achievements: the award hand-off and the list.
#include <QString>
#include <QStringList>
#include <vector>

struct Achievements_State {
    int Achievement_Id = 0; // award hand-off
    QString Achievement_Player;
    int Achievement_Count = 0; // list, entries 1..Achievement_Count (entry 0 unused)
    std::vector<int> Achievement_Numbers;
    std::vector<int> Achievement_Points;
    QStringList Achievement_Names;
    QStringList Achievement_Texts;
};

extern Achievements_State G_Awards;
