#pragma once
// The pictures of the manual (docs/pictures/<language>/<name>.png), taken
// from the real windows on the demo competition by scripts/pictures.sh,
// which runs this program once per program and language. What a run is
// given comes from the script:
//   JUDO_PICTURES_OUT       the folder the pictures go to (<out>/<language>/)
//   JUDO_PICTURES_LANGUAGE  "fr" or "en"
//   JUDO_PICTURES_DEMO      a copy of the demo folder (competition/, system/)
//                           that the three programs share, in turn
// Header-only; one UI thread.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QWidget>

namespace manual_picture {

// The language of the run, as the programs' language lists place it:
// 0 French, 1 English.
inline int languageIndex()
{
    return qEnvironmentVariable("JUDO_PICTURES_LANGUAGE") == QLatin1String("en") ? 1 : 0;
}

inline QString demoFolder(const char* sub)
{
    return QDir(qEnvironmentVariable("JUDO_PICTURES_DEMO")).filePath(QLatin1String(sub));
}

// Whether the script gave what a run needs; a run without it takes nothing.
inline bool asked()
{
    return !qEnvironmentVariableIsEmpty("JUDO_PICTURES_OUT") && !qEnvironmentVariableIsEmpty("JUDO_PICTURES_DEMO")
           && QDir(demoFolder("competition")).exists();
}

// The widget's picture as it stands on the screen, kept as
// <out>/<language>/<name>.png. A picture of one colour is no window: the
// test fails and nothing is kept.
inline void keep(QWidget& window, const QString& name)
{
    window.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    ASSERT_GE(image.width(), 200) << name.toStdString();
    ASSERT_GE(image.height(), 150) << name.toStdString();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 8; y += 7) {
        for (int x = 0; x < image.width() && colours.size() < 8; x += 7)
            colours.insert(image.pixel(x, y));
    }
    ASSERT_GE(colours.size(), 8) << name.toStdString() << ": a picture of hardly any colour";
    const QString folder =
        QDir(qEnvironmentVariable("JUDO_PICTURES_OUT")).filePath(qEnvironmentVariable("JUDO_PICTURES_LANGUAGE"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QFile::remove(path);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// Copies the file `from` to `to`, replacing it.
inline void copyReplacing(const QString& from, const QString& to)
{
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

}  // namespace manual_picture
