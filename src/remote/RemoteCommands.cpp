// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/RemoteCommands.h"

#include "platform/FakeDevicePlatform.h"
#include "platform/HandoffRecorder.h"
#include "platform/Platform.h"
#include "app/ScreenRegistry.h"
#include "app/Wayfinch.h"
#include "remote/CardMask.h"
#include "remote/ItemPath.h"
#include "remote/JsonValue.h"
#include "remote/ModelReport.h"
#include "remote/PictureFolder.h"
#include "remote/StateReport.h"

#include <QGeoCoordinate>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <optional>

namespace {
// Carries out commands given as JSON objects and answers each with a JSON object: "ok" true with
// the results, or "ok" false with the reason in "error". run picks the handler by "cmd"; handlers
// that work on an item find it through firstMatch and then use the scene driver or read the item
// themselves. Texts read by query and property pass the card mask before they go into a reply.
// quit only saves and raises a flag, and exitApplication is a separate call, so the reply can be
// returned in between.
QJsonObject failure(const QString &error)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), error}};
}

// "ok" is inserted last, so it replaces a key of that name in the reply handed in.
QJsonObject success(QJsonObject reply = {})
{
    reply.insert(QStringLiteral("ok"), true);
    return reply;
}

// One table serves both directions: device looks up the command's text in it and nameOf the value
// for the reply. The error text in device spells the names out again and has to follow a change
// here.
const struct
{
    const char *name;
    Platform::Geolocation value;
} kGeolocations[] = {{"unsupported", Platform::Geolocation::Unsupported},
                     {"denied", Platform::Geolocation::Denied},
                     {"ok", Platform::Geolocation::Available}};

QString nameOf(Platform::Geolocation geolocation)
{
    for (const auto &entry : kGeolocations) {
        if (entry.value == geolocation)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

// Follows the rules of ItemPath: a hidden item is left out with its subtree, and an unnamed one is
// replaced by the named items below it. Each level of the result therefore corresponds to one
// "/name" step of a path.
QJsonArray namedChildrenOf(QQuickItem *item)
{
    QJsonArray children;
    const QList<QQuickItem *> childItems = item->childItems();
    for (QQuickItem *child : childItems) {
        if (!child->isVisible())
            continue;
        const QString name = ItemPath::nameOf(child);
        if (name.isEmpty()) {
            for (const QJsonValue &grandChild : namedChildrenOf(child))
                children.append(grandChild);
            continue;
        }
        QJsonObject node{{QStringLiteral("name"), name},
                         {QStringLiteral("class"), QString::fromLatin1(child->metaObject()->className())}};
        // A node with nothing named below it has no "children" key at all, rather than an empty
        // list.
        const QJsonArray below = namedChildrenOf(child);
        if (!below.isEmpty())
            node.insert(QStringLiteral("children"), below);
        children.append(node);
    }
    return children;
}
}

RemoteCommands::RemoteCommands(const RemoteContext &context)
    : m_context(context)
    , m_driver(context.window)
{
}

// Names are compared exactly, including case. A "cmd" that is missing or not a text reads as empty
// and gets its own message at the end, apart from an unknown name.
QJsonObject RemoteCommands::run(const QJsonObject &command)
{
    const QString name = command.value(QStringLiteral("cmd")).toString();
    if (name == u"ping")
        return success();
    if (name == u"state")
        return success(stateOf(m_context.app));
    if (name == u"query")
        return query(command);
    if (name == u"property")
        return property(command);
    if (name == u"click")
        return click(command);
    if (name == u"type")
        return type(command);
    if (name == u"clear")
        return clear(command);
    if (name == u"key")
        return key(command);
    if (name == u"focus")
        return focus();
    if (name == u"scroll")
        return scroll(command);
    if (name == u"screenshot")
        return screenshot(command);
    if (name == u"model")
        return success(modelOf(m_context.app->model()));
    if (name == u"handoffs")
        return handoffs();
    if (name == u"device")
        return device(command);
    if (name == u"tree")
        return tree(command);
    if (name == u"push")
        return push(command);
    if (name == u"quit")
        return quit();
    if (name.isEmpty())
        return failure(QStringLiteral("a command needs \"cmd\""));
    return failure(QStringLiteral("unknown command \"%1\"").arg(name));
}

bool RemoteCommands::quitRequested() const
{
    return m_quitRequested;
}

// Kept out of quit(), whose reply could not be returned if the application ended there.
void RemoteCommands::exitApplication()
{
    m_context.app->platform()->exitApplication();
}

// Finds the item that the command's "path" names. When it returns null, *reply is a finished
// failure that the handler can return as it is. count is optional and tells the two causes apart:
// -1 for a malformed path, 0 for no match. Several matches are no error: the first in tree order
// is taken, and count says how many there were.
QQuickItem *RemoteCommands::firstMatch(const QJsonObject &command, QJsonObject *reply, int *count)
{
    const QString text = command.value(QStringLiteral("path")).toString();
    const ItemPath path = ItemPath::parse(text);
    if (!path.isValid()) {
        *reply = failure(QStringLiteral("bad path \"%1\": %2").arg(text, path.error()));
        if (count)
            *count = -1;
        return nullptr;
    }
    const QList<QQuickItem *> matches = path.match(m_driver.root());
    if (count)
        *count = int(matches.size());
    if (matches.isEmpty()) {
        *reply = failure(QStringLiteral("nothing visible matches \"%1\"").arg(text));
        return nullptr;
    }
    return matches.constFirst();
}

QJsonObject RemoteCommands::query(const QJsonObject &command)
{
    QJsonObject reply;
    int count = 0;
    QQuickItem *item = firstMatch(command, &reply, &count);
    // Finding nothing is a valid answer to a query, so only a malformed path, with count at -1, is
    // passed on as a failure. No match gives "ok" true and "found" false.
    if (!item && count < 0)
        return reply;
    if (!item)
        return success({{QStringLiteral("found"), false}, {QStringLiteral("count"), 0}});
    // Comes before the position and size are read: Qt Quick puts layout work off until the next
    // frame, and the numbers could otherwise be old ones.
    SceneDriver::settleLayout(item);
    const QPointF topLeft = item->mapToScene(QPointF(0, 0));
    const QVariant text = item->property("text");
    // An item without a "text" property gives null, one whose text is empty gives "", so the two
    // can be told apart.
    QJsonValue shownText = text.isValid() ? QJsonValue(text.toString()) : QJsonValue();
    if (holdsCardSecret(item))
        shownText = maskedCardSecret(shownText);
    return success({{QStringLiteral("found"), true},
                    {QStringLiteral("count"), count},
                    {QStringLiteral("class"), QString::fromLatin1(item->metaObject()->className())},
                    {QStringLiteral("visible"), item->isVisible()},
                    {QStringLiteral("enabled"), item->isEnabled()},
                    {QStringLiteral("text"), shownText},
                    {QStringLiteral("x"), topLeft.x()},
                    {QStringLiteral("y"), topLeft.y()},
                    {QStringLiteral("width"), item->width()},
                    {QStringLiteral("height"), item->height()}});
}

QJsonObject RemoteCommands::property(const QJsonObject &command)
{
    QJsonObject reply;
    QQuickItem *item = firstMatch(command, &reply);
    if (!item)
        return reply;
    const QString name = command.value(QStringLiteral("name")).toString();
    if (name.isEmpty())
        return failure(QStringLiteral("\"property\" needs \"name\""));
    const QByteArray key = name.toUtf8();
    // property() returns an invalid variant for an unknown name, which would go out as null and
    // hide a misspelt name. Dynamic properties are not part of the meta object, so they are looked
    // up separately.
    if (item->metaObject()->indexOfProperty(key.constData()) < 0 && !item->dynamicPropertyNames().contains(key))
        return failure(QStringLiteral("%1 has no property \"%2\"")
                           .arg(QString::fromLatin1(item->metaObject()->className()), name));
    SceneDriver::settleLayout(item);
    const QJsonValue value = toJsonValue(item->property(key.constData()));
    // The mask is applied after the conversion to JSON, where it also reaches texts inside lists
    // and objects.
    return success({{QStringLiteral("value"), holdsCardSecret(item) ? maskedCardSecret(value) : value}});
}

QJsonObject RemoteCommands::click(const QJsonObject &command)
{
    QJsonObject reply;
    QQuickItem *item = firstMatch(command, &reply);
    if (!item)
        return reply;
    QString error;
    // The path is put into the message because the driver is given the item, not the path it was
    // found by.
    if (!m_driver.click(item, &error))
        return failure(QStringLiteral("cannot tap \"%1\": %2").arg(command.value(QStringLiteral("path")).toString(),
                                                                   error));
    return success();
}

QJsonObject RemoteCommands::type(const QJsonObject &command)
{
    QJsonObject reply;
    QQuickItem *item = firstMatch(command, &reply);
    if (!item)
        return reply;
    // Only a missing "text" or one of another type is refused; an empty text goes on to the
    // driver. The item is looked up first, so a wrong path is reported before a wrong text.
    if (!command.value(QStringLiteral("text")).isString())
        return failure(QStringLiteral("\"type\" needs \"text\""));
    QString error;
    if (!m_driver.type(item, command.value(QStringLiteral("text")).toString(), &error))
        return failure(error);
    return success();
}

QJsonObject RemoteCommands::clear(const QJsonObject &command)
{
    QJsonObject reply;
    QQuickItem *item = firstMatch(command, &reply);
    if (!item)
        return reply;
    QString error;
    if (!m_driver.clear(item, &error))
        return failure(error);
    return success();
}

QJsonObject RemoteCommands::key(const QJsonObject &command)
{
    QString error;
    // No "path" is read here, unlike in type and clear: the driver gets just the key's name, which
    // is empty when the command has none.
    if (!m_driver.key(command.value(QStringLiteral("key")).toString(), &error))
        return failure(error);
    return success();
}

QJsonObject RemoteCommands::focus()
{
    QQuickWindow *window = m_driver.window();
    QQuickItem *item = window ? window->activeFocusItem() : nullptr;
    // Focus on the window's content item means that no control has it, so it counts as nothing
    // found.
    if (!item || item == window->contentItem())
        return success({{QStringLiteral("found"), false}});
    // The names from the item up: a control's inner field is "txt", the
    // control around it names which field it is.
    QJsonArray names;
    // Unnamed items on the way up add nothing, so neighbours in the list need not be parent and
    // child in the scene.
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names.append(at->objectName());
    }
    SceneDriver::settleLayout(item);
    const QPointF topLeft = item->mapToScene(QPointF(0, 0));
    // Where it stands in the layout, whatever the lists around it are scrolled to.
    QPointF laidOut = topLeft;
    // A flickable moves its content by contentX and contentY, so adding these back undoes the
    // scrolling: at scene y 120 in a list scrolled to 300, layoutY is 420. Nested lists add up.
    // The walk starts at the parent, as an item's own scrolling moves what it holds and not the
    // item.
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable"))
            laidOut += QPointF(at->property("contentX").toDouble(), at->property("contentY").toDouble());
    }
    return success({{QStringLiteral("found"), true},
                    {QStringLiteral("names"), names},
                    {QStringLiteral("class"), QString::fromLatin1(item->metaObject()->className())},
                    {QStringLiteral("x"), topLeft.x()},
                    {QStringLiteral("y"), topLeft.y()},
                    {QStringLiteral("layoutX"), laidOut.x()},
                    {QStringLiteral("layoutY"), laidOut.y()},
                    {QStringLiteral("width"), item->width()},
                    {QStringLiteral("height"), item->height()}});
}

QJsonObject RemoteCommands::scroll(const QJsonObject &command)
{
    QJsonObject reply;
    QQuickItem *item = firstMatch(command, &reply);
    if (!item)
        return reply;
    QJsonObject position;
    QString error;
    // "to" is handed over as the raw JSON value, and what the driver writes into position becomes
    // the reply.
    if (!m_driver.scroll(item, command.value(QStringLiteral("to")), &position, &error))
        return failure(error);
    return success(position);
}

QJsonObject RemoteCommands::screenshot(const QJsonObject &command)
{
    const QString file = command.value(QStringLiteral("file")).toString();
    if (file.isEmpty())
        return failure(QStringLiteral("\"screenshot\" needs \"file\""));
    // A context without a picture folder turns screenshots off, while the other commands still
    // work.
    if (!m_context.pictures)
        return failure(QStringLiteral("screenshots are not written here"));
    QString error;
    // From here on only the resolved path counts: the name in the command may be relative or
    // contain "..". The reply also gives the resolved path, so the caller learns where the picture
    // is.
    const QString path = m_context.pictures->resolve(file, &error);
    if (path.isEmpty())
        return failure(error);
    const QImage image = m_context.window->grabWindow();
    if (image.isNull())
        return failure(QStringLiteral("the window could not be grabbed"));
    // Renamed into place: a link put there meanwhile is replaced, never followed.
    QSaveFile picture(path);
    // The three steps run in order and stop at the first that fails. The picture is written to a
    // temporary file and takes its final name in commit(); without the commit QSaveFile discards
    // it, and a picture already at path stays as it was.
    if (!picture.open(QIODevice::WriteOnly) || !image.save(&picture, "PNG") || !picture.commit())
        return failure(QStringLiteral("cannot write %1").arg(path));
    return success({{QStringLiteral("file"), path},
                    {QStringLiteral("width"), image.width()},
                    {QStringLiteral("height"), image.height()}});
}

QJsonObject RemoteCommands::tree(const QJsonObject &command)
{
    // Without "path" the listing starts at the driver's root. The starting item itself is not in
    // the reply, only what lies below it. An empty "path" does not mean the root: it is refused as
    // malformed.
    QQuickItem *top = m_driver.root();
    if (command.contains(QStringLiteral("path"))) {
        QJsonObject reply;
        top = firstMatch(command, &reply);
        if (!top)
            return reply;
    }
    return success({{QStringLiteral("children"), namedChildrenOf(top)}});
}

QJsonObject RemoteCommands::push(const QJsonObject &command)
{
    // A "tab" that is missing or not a number becomes -1, so it is not mistaken for tab 0.
    const int tab = command.value(QStringLiteral("tab")).toInt(-1);
    Navigator *navigator = m_context.app->navigator(tab);
    if (!navigator)
        return failure(QStringLiteral("no tab %1").arg(tab));
    const QString screen = command.value(QStringLiteral("screen")).toString();
    // Only what a screen of the app could push: a registered screen, without a data object.
    if (!m_context.app->screens()->contains(screen))
        return failure(QStringLiteral("no screen \"%1\"").arg(screen));
    navigator->pushView(screen);
    // The depth is read after the push, so it describes the stack the new screen was pushed to.
    return success({{QStringLiteral("depth"), navigator->depth()}});
}

QJsonObject RemoteCommands::handoffs()
{
    QJsonArray addresses;
    // Without a recorder the list is empty and the command still succeeds.
    if (m_context.handoffs) {
        for (const QUrl &url : m_context.handoffs->handoffs())
            addresses.append(url.toString(QUrl::FullyEncoded));
    }
    return success({{QStringLiteral("handoffs"), addresses}});
}

QJsonObject RemoteCommands::device(const QJsonObject &command)
{
    FakeDevicePlatform *device = m_context.device;
    if (!device)
        return failure(QStringLiteral("the device is real: start the app with --fake-device"));

    // Everything is checked before anything changes: a refused command leaves the device as it was.
    std::optional<Platform::Geolocation> geolocation;
    // The optional stays empty when "geo" is absent, and nothing is changed then. A name that is
    // not in the table leaves it empty too, but there the key was given, so it is refused.
    if (command.contains(QStringLiteral("geo"))) {
        const QString geo = command.value(QStringLiteral("geo")).toString();
        for (const auto &entry : kGeolocations) {
            if (geo == QLatin1String(entry.name))
                geolocation = entry.value;
        }
        if (!geolocation)
            return failure(QStringLiteral("\"geo\" is \"unsupported\", \"denied\" or \"ok\""));
    }
    std::optional<QGeoCoordinate> coordinate;
    double accuracy = 0;
    const QJsonValue fix = command.value(QStringLiteral("position"));
    // "position" has three cases: absent leaves the fix alone, null takes it away, and an object
    // sets a new one.
    const bool losesFix = command.contains(QStringLiteral("position")) && fix.isNull();
    if (command.contains(QStringLiteral("position")) && !losesFix) {
        const QJsonObject position = fix.toObject();
        const QJsonValue lat = position.value(QStringLiteral("lat"));
        const QJsonValue lon = position.value(QStringLiteral("lon"));
        const QJsonValue metres = position.value(QStringLiteral("accuracy"));
        // A "position" that is not an object reads as an empty one, so it fails here for want of
        // its numbers. isValid() keeps latitude within -90 to 90 and longitude within -180 to 180.
        // An accuracy of 0 is accepted.
        if (!lat.isDouble() || !lon.isDouble() || !metres.isDouble()
            || !QGeoCoordinate(lat.toDouble(), lon.toDouble()).isValid() || metres.toDouble() < 0)
            return failure(QStringLiteral("\"position\" needs numbers \"lat\", \"lon\" and \"accuracy\" (metres)"));
        coordinate = QGeoCoordinate(lat.toDouble(), lon.toDouble());
        accuracy = metres.toDouble();
    }
    const QJsonValue camera = command.value(QStringLiteral("camera"));
    const QJsonValue gallery = command.value(QStringLiteral("gallery"));
    const QJsonValue galleryAdd = command.value(QStringLiteral("galleryAdd"));
    // An absent flag is undefined and passes; null, a number or a text is refused, so none is
    // silently read as false.
    for (const QJsonValue &flag : {camera, gallery, galleryAdd}) {
        if (!flag.isUndefined() && !flag.isBool())
            return failure(QStringLiteral("\"camera\", \"gallery\" and \"galleryAdd\" are true or false"));
    }
    // The answer of the chooser or capture screen open now: a file, or null for none.
    const QJsonValue picture = command.value(QStringLiteral("picture"));
    if (!picture.isUndefined()) {
        if (!picture.isNull() && (!picture.isString() || picture.toString().isEmpty()))
            return failure(QStringLiteral("\"picture\" is a file name, or null to leave without one"));
        // A picture can only answer a request that is waiting, and picking() is empty when there
        // is none. This holds for null as well, which is an answer too.
        if (!device->picking())
            return failure(QStringLiteral("no gallery chooser or capture screen is open"));
    }
    const QJsonValue advance = command.value(QStringLiteral("advanceMs"));
    // The upper limit is one hour, which fits an int, so the cast further down cannot overflow.
    // The cast drops a fraction: 1500.7 advances the time by 1500.
    if (!advance.isUndefined() && (!advance.isDouble() || advance.toDouble() < 0 || advance.toDouble() > 3600000))
        return failure(QStringLiteral("\"advanceMs\" is a number of milliseconds from 0 to 3600000"));

    if (geolocation)
        device->setGeolocation(*geolocation);
    // isBool() is false for an absent flag, so a command changes only the settings it names.
    if (camera.isBool())
        device->setCameraSupported(camera.toBool());
    if (gallery.isBool())
        device->setGallerySupported(gallery.toBool());
    if (galleryAdd.isBool())
        device->setCanAddToGallery(galleryAdd.toBool());
    // Then: running position sources report the new fix at once, and the
    // screen that asked for a picture takes it at once.
    if (losesFix)
        device->clearPosition();
    if (coordinate)
        device->setPosition(coordinate->latitude(), coordinate->longitude(), accuracy);
    if (!picture.isUndefined())
        device->answerPicture(picture.isNull() ? std::nullopt : std::optional<QString>(picture.toString()));
    // Last: the device's timers see the fix before their time runs out.
    if (advance.isDouble())
        device->advanceTime(int(advance.toDouble()));

    // The reply is read back from the device after the changes, not copied from the command. A
    // command with no settings therefore just reports the current state, with "position" null
    // while there is no fix.
    QJsonValue position;
    if (const auto fix = device->position()) {
        position = QJsonObject{
            {QStringLiteral("lat"), fix->coordinate().latitude()},
            {QStringLiteral("lon"), fix->coordinate().longitude()},
            {QStringLiteral("accuracy"), fix->attribute(QGeoPositionInfo::HorizontalAccuracy)}};
    }
    // Stays null while no picture is asked for; otherwise it names which of the two sources the
    // app is waiting for.
    QJsonValue picking;
    if (const auto source = device->picking())
        picking = *source == PictureRequest::Source::Gallery ? QStringLiteral("gallery") : QStringLiteral("camera");
    return success({{QStringLiteral("geo"), nameOf(device->geolocation())},
                    {QStringLiteral("position"), position},
                    {QStringLiteral("camera"), device->isCameraSupported()},
                    {QStringLiteral("gallery"), device->isGallerySupported()},
                    {QStringLiteral("galleryAdd"), device->canAddToGallery()},
                    {QStringLiteral("picking"), picking}});
}

QJsonObject RemoteCommands::quit()
{
    // The same orderly end as the exit confirmation: the store writes first.
    m_context.app->saveState();
    // Raised after saveState() has returned, so a caller that ends the application on seeing the
    // flag does not cut into that call.
    m_quitRequested = true;
    return success();
}
