// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "BareListRun.h"

#include "FlingResult.h"
#include "FramePacer.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

namespace {
// Flings a plain list from top to end and prints one result line, as a measure to hold the app's
// list against. runBareList loads the QML with its row count, waits for the window and the first
// pictures, then lets a FramePacer move contentY once a frame. PreDecodedPictures answers the
// picture requests from one image painted beforehand, so no decoding or download enters the times.
constexpr int kFlingPxPerFrame = 480;

// Every row's picture, decoded once before the list is drawn: each row still
// makes a texture of its own, as the app's rows do.
class PreDecodedPictures : public QQuickImageProvider
{
public:
    PreDecodedPictures()
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_picture(224, 146, QImage::Format_RGB32)
    {
        QPainter painter(&m_picture);
        QLinearGradient sky(0, 0, 224, 146);
        sky.setColorAt(0, QColor(0x26, 0xa6, 0x9a));
        sky.setColorAt(1, QColor(0xff, 0xb7, 0x4d));
        painter.fillRect(m_picture.rect(), sky);
    }

    // Ignores the id and the requested size. The image is not changed after the constructor, and
    // the returned QImage shares its pixels until one side writes.
    QImage requestImage(const QString &, QSize *size, const QSize &) override
    {
        *size = m_picture.size();
        return m_picture;
    }

private:
    QImage m_picture;
};
}

int runBareList(int rows)
{
    QQmlApplicationEngine engine;
    // The engine takes ownership of the provider.
    engine.addImageProvider(QStringLiteral("bare"), new PreDecodedPictures);
    // Initial properties reach only root objects created afterwards, so they are set before load.
    engine.setInitialProperties({{QStringLiteral("rows"), rows}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/WayfinchListBench/BareList.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("list"));
    if (!list)
        return 1;
    // The first screen's pictures come in before the fling starts, as the app's first page does.
    QTest::qWait(500);

    const double startMiB = residentMiB();
    FramePacer pacer(window);
    // Read anew at each step, since a ListView's origin and content height can shift as rows are
    // created.
    const auto end = [list] {
        return list->property("originY").toReal() + list->property("contentHeight").toReal() - list->height();
    };
    const bool ended = pacer.run(
        [list, &end] {
            const qreal y = list->property("contentY").toReal();
            // No further page can come, so the first step at the end finishes the pass: the second
            // function given to run always agrees.
            if (y >= end() - 0.5)
                return false;
            list->setProperty("contentY", qMin(y + kFlingPxPerFrame, end()));
            return true;
        },
        [] { return true; });
    if (!ended)
        return 1;
    const FlingResult result = FlingResult::of(pacer.frames().movingMs, pacer.frames().drawn,
                                               pacer.frames().synchronised, residentMiB() - startMiB);
    std::printf("%s\n", result.line().constData());
    return 0;
}
