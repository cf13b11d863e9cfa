#pragma once
// Scripted answers for the popups of the player, save and picture files, and a record of what was
// shown, so no test ever blocks on a window.
#include "store/players_hooks.h"
#include "support/program_folder_fixture.h"

#include <QFile>
#include <QStringList>
#include <deque>
#include <vector>

struct Shown_Error {
    QString procedure;
    long number = 0;
    QString description;
};

class PlayersTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        store::Reset_Players_Hooks();
        store::Players_Ask_Hook() = [this](const store::Popup_Request& r) {
            popups.push_back(r);
            if (r.kind != Message_Kind::Yes_No) return Popup_Answer::OK;
            if (answers.empty()) return Popup_Answer::No;
            const Popup_Answer a = answers.front();
            answers.pop_front();
            return a;
        };
        store::Players_Error_Hook() = [this](const QString& p, long n, const QString& d) {
            errors.push_back({p, n, d});
        };
        store::Players_Award_Hook() = [this](const QString& player, int id) {
            awards.push_back({player, id});
        };
    }
    void TearDown() override {
        store::Reset_Players_Hooks();
        ProgramFolderTest::TearDown();
    }
    bool exists(const QString& relative) const { return QFile::exists(path(relative)); }
    QStringList titles() const {
        QStringList t;
        for (const auto& p : popups)
            t << p.title;
        return t;
    }

    std::deque<Popup_Answer> answers; // answers to Yes/No questions, in order (No when none left)
    std::vector<store::Popup_Request> popups;
    std::vector<Shown_Error> errors;
    std::vector<std::pair<QString, int>> awards;
};
