#pragma once
// The screenshot tool (scripts/screenshots): pictures of the screens for a look by eye. It is built
// from the tests' fixtures but is no test: it asserts nothing beyond writing its pictures, and ctest
// does not run it. Each scene is a gtest TEST_F over a screen's fixture (--gtest_filter picks scenes).
#include <QString>

class QWidget;

namespace shots {

// The folder named by VANTOREL_SHOTS_DIR, the tool's one setting (main refuses to run without it).
QString Folder();

// Repaints the window and writes its picture to Folder()/fileName; a failed write fails the scene.
void Save(QWidget& window, const QString& fileName);

} // namespace shots
