// Writes the shipped templates' parts for the Games menu's entries from their descriptors
// (store/templates.h) into a folder laid out like the program folder, scripts/write-templates into
// assets/. Each template keeps its other lines; a file that would not change is left alone.
#include "game_list/game_list.h"
#include "store/templates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    game_list::Install();
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: write_templates <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int failed = 0;
    for (store::Template which : store::All_Templates()) {
        QFile file(folder.filePath(store::Template_Path(which)));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "cannot read " << file.fileName() << '\n';
            ++failed;
            continue;
        }
        const QByteArray current = file.readAll();
        file.close();
        const QByteArray made = store::Template_Bytes(which, current);
        if (made == current) continue;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(made) != made.size()) {
            err << "cannot write " << file.fileName() << '\n';
            ++failed;
            continue;
        }
        QTextStream(stdout) << "wrote " << store::Template_Path(which) << '\n';
    }
    return failed ? 1 : 0;
}
