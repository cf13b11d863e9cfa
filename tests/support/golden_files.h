#pragma once
// Golden files the tests compare with, kept under tests/fixtures of the source tree. A test that
// writes its golden anew (when the variable it names is set) writes it where the variable says; the
// file is then looked at and copied over the kept one by hand.
#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <algorithm>
#include <string>

namespace golden {

// Absolute path of a file or folder below tests/fixtures.
inline QString Fixture_Path(const QString& relative) {
    return QDir::cleanPath(QStringLiteral(VANTOREL_SOURCE_DIR "/tests/fixtures/") + relative);
}

// The lines of a text, each with its own line ending ("\r\n", "\n", or none on the last line).
inline QList<QByteArray> Lines_Of(const QByteArray& text) {
    QList<QByteArray> out;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype lf = text.indexOf('\n', from);
        const qsizetype end = lf < 0 ? text.size() : lf + 1;
        out << text.mid(from, end - from);
        from = end;
    }
    return out;
}

// "" when the two texts are equal byte for byte; otherwise the first line (from 1) where they
// differ, both lines shown with their line endings ("\r", "\n") and a missing line as "(none)".
inline std::string First_Difference(const QByteArray& expected, const QByteArray& actual) {
    if (expected == actual) return {};
    const auto shown = [](const QList<QByteArray>& lines, qsizetype i) {
        if (i >= lines.size()) return std::string("(none)");
        QByteArray l = lines[i];
        return "\"" + l.replace("\r", "\\r").replace("\n", "\\n").toStdString() + "\"";
    };
    const QList<QByteArray> e = Lines_Of(expected), a = Lines_Of(actual);
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i)
        if (e.value(i) != a.value(i))
            return "line " + std::to_string(i + 1) + ": expected " + shown(e, i) + ", found " + shown(a, i);
    return "same lines, other bytes";
}

} // namespace golden
