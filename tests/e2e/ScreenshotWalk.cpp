// Walks the app through every screen there is and photographs each one for
// people to look at (docs/screenshots). Run by tools/screenshots under an X
// server, which draws Material's raised surfaces that offscreen leaves blank.
#include "E2eSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {
// A screen is photographed once it stops changing: transitions and the
// splash's fade have ended.
bool photograph(E2eSession &app, const QString &file)
{
    QTemporaryDir scratch;
    QImage previous;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const QString shot = scratch.filePath(QStringLiteral("%1.png").arg(attempt));
        if (!app.screenshot(shot))
            return false;
        const QImage image(shot);
        if (!previous.isNull() && image == previous)
            break;
        previous = image;
        QTest::qWait(150);
    }
    if (previous.isNull() || !previous.save(file))
        return false;
    std::printf("%s\n", qPrintable(file));
    return true;
}

bool fail(E2eSession &app, const char *what)
{
    std::fprintf(stderr, "screenshots: %s\n%s\n", what, qPrintable(app.appOutput()));
    return false;
}

bool walk(E2eSession &app, const QString &folder)
{
    E2eSession::Options options;
    options.platform.clear(); // the X server's, from the caller
    if (!app.start(options))
        return fail(app, qPrintable(app.error()));
    // Near me finds a position at once: the centre of Ubud, Bali.
    app.send({{QStringLiteral("cmd"), QStringLiteral("device")},
              {QStringLiteral("position"), QJsonObject{{QStringLiteral("lat"), -8.5069},
                                                       {QStringLiteral("lon"), 115.2625},
                                                       {QStringLiteral("accuracy"), 30}}}});

    if (!app.waitForScreen(0, QStringLiteral("NewsView")) || !photograph(app, folder + QStringLiteral("/news.png")))
        return fail(app, "the News screen");

    const struct
    {
        int tab;
        const char *screen;
        const char *file;
    } tabs[] = {{1, "NearMeView", "nearme"}, {2, "SearchView", "search"}, {3, "ShoppingCartView", "cart"},
                {4, "MoreView", "more"}};
    for (const auto &tab : tabs) {
        if (!app.click(QStringLiteral("//tab%1").arg(tab.tab))
            || !app.waitForScreen(tab.tab, QString::fromLatin1(tab.screen))
            || !photograph(app, folder + QStringLiteral("/%1.png").arg(QLatin1String(tab.file))))
            return fail(app, tab.screen);
    }

    if (!app.click(QStringLiteral("//btnHome")) || !app.waitForScreen(0, QStringLiteral("NewsView"))
        || !app.key(QStringLiteral("back")) || !app.waitForVisible(QStringLiteral("//alert//CANCEL"))
        || !photograph(app, folder + QStringLiteral("/exit-confirmation.png"))
        || !app.click(QStringLiteral("//alert//CANCEL")))
        return fail(app, "the exit confirmation");

    return app.quit() || fail(app, "the orderly end");
}
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", qPrintable(arguments.value(0)));
        return 2;
    }
    const QString folder = QDir(arguments.at(1)).absolutePath();
    QDir().mkpath(folder);
    E2eSession app;
    return walk(app, folder) ? 0 : 1;
}
