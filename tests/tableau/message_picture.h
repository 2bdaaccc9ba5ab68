#pragma once
// A message box of Tableau as the operator sees it over the main window on
// a screen of 1366 x 768: the real box the message seam would show, built
// from the request a test's scripted dialogs received, drawn over the main
// window at that size and kept as a picture in the folder named by
// JUDO_WINDOW_SHOTS, when it is set. Header-only test support; one UI
// thread.

#include "platform/ui/dialog_handler.h"
#include "platform/ui/qt_dialog_handler.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tableau_test {

inline const QSize kPictureScreen(1366, 768);

// Whether pictures are kept (JUDO_WINDOW_SHOTS names their folder).
inline bool keepingPictures()
{
    return !qEnvironmentVariable("JUDO_WINDOW_SHOTS").isEmpty();
}

// A screen of 1366 x 768 as `draw` paints it over black, kept as
// `<name>-fr.png` or `<name>-en.png` (`language` 0 or 1).
inline void keepScreenPicture(const QString& name, int language,
                              const std::function<void(QPainter& painter, const QSize& screen)>& draw)
{
    QPixmap picture(kPictureScreen);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    draw(painter, kPictureScreen);
    painter.end();
    const QString folder = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(QDir(folder).filePath(
        QStringLiteral("%1-%2.png").arg(name, language == 0 ? QStringLiteral("fr") : QStringLiteral("en")))));
}

// The real box the message seam would show for `request`, shown, so that
// it lays its text out as on the screen, and grabbed.
inline QPixmap messageBoxPicture(const platform::MessageRequest& request, const QString& name)
{
    const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(request);
    box->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QApplication::processEvents();
    const QPixmap shown = box->grab();
    EXPECT_LE(shown.width(), kPictureScreen.width()) << name.toStdString();
    EXPECT_LE(shown.height(), kPictureScreen.height()) << name.toStdString();
    box->hide();
    return shown;
}

inline void drawCentred(QPainter& painter, const QSize& screen, const QPixmap& shown)
{
    painter.drawPixmap((screen.width() - shown.width()) / 2, (screen.height() - shown.height()) / 2, shown);
}

// `request`'s box over the main window at the screen's size.
inline void keepMessagePicture(QWidget& mainWindow, const platform::MessageRequest& request, const QString& name,
                               int language)
{
    if (!keepingPictures())
        return;
    const QSize before = mainWindow.size();
    mainWindow.resize(kPictureScreen);
    QApplication::processEvents();
    const QPixmap box = messageBoxPicture(request, name);
    keepScreenPicture(name, language, [&](QPainter& painter, const QSize& screen) {
        painter.drawPixmap(0, 0, mainWindow.grab());
        drawCentred(painter, screen, box);
    });
    mainWindow.resize(before);
}

}  // namespace tableau_test
