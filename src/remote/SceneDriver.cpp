// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/SceneDriver.h"

#include "remote/ItemPath.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <algorithm>

// Plays taps, keys and scrolling on a Qt Quick window, and reports failure by returning false with
// a text in *error. Taps and keys enter as window-system events and take Qt's usual delivery,
// while scrolling sets the flickable's position directly. Before coordinates are read, pending
// layouts are polished, so that they are current without waiting for a frame. Searches for a text
// field or a flickable go down from the given item; bringIntoView() goes up from it. m_timestamp
// carries the time from one tap to the next.
QT_BEGIN_NAMESPACE
// QtGui's entry points for synthesized window-system input (QtTest drives
// windows through the same two functions).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow *window, const QPointF &local, const QPointF &global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString &text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace {
// Two taps closer than this would be read as a double tap.
constexpr int kDoubleTapInterval = 500;

bool isFlickable(const QQuickItem *item)
{
    // Compared by class name, since the C++ type is private to Qt Quick. ListView and GridView
    // inherit from it and match too.
    return item->inherits("QQuickFlickable");
}

double number(const QObject *object, const char *name)
{
    // A property the object lacks reads as 0.
    return object->property(name).toDouble();
}

bool isHorizontal(const QQuickItem *flickable)
{
    const QVariant orientation = flickable->property("orientation");
    // List views state their direction; a plain Flickable has no such property and is judged by
    // its content. In a view of 300 by 200, content of 900 by 200 is horizontal, but 900 by 800
    // counts as vertical.
    if (orientation.isValid())
        return orientation.toInt() == Qt::Horizontal;
    return number(flickable, "contentHeight") <= flickable->height()
        && number(flickable, "contentWidth") > flickable->width();
}

// The range contentY (or contentX) may take.
struct Range
{
    double min;
    double max;
};

Range rangeOf(const QQuickItem *flickable, bool horizontal)
{
    const double origin = number(flickable, horizontal ? "originX" : "originY");
    const double content = number(flickable, horizontal ? "contentWidth" : "contentHeight");
    const double before = number(flickable, horizontal ? "leftMargin" : "topMargin");
    const double after = number(flickable, horizontal ? "rightMargin" : "bottomMargin");
    const double view = horizontal ? flickable->width() : flickable->height();
    const double min = origin - before;
    // With origin 0, content 1000, margins 10 and 20 and a view of 400, the range is -10 to 620.
    // Content of 100 would give a maximum of -280, which is raised to -10: short content cannot
    // move, and std::clamp() needs min not above max.
    return {min, std::max(min, origin + content + after - view)};
}

void moveTo(QQuickItem *flickable, bool horizontal, double position)
{
    const Range range = rangeOf(flickable, horizontal);
    // A Flickable accepts positions beyond its ends when they are set from code, hence the clamp.
    // The polish after it lets a view make the rows of the new place now.
    flickable->setProperty(horizontal ? "contentX" : "contentY", std::clamp(position, range.min, range.max));
    flickable->ensurePolished();
}

// The shift that brings [start, end] into [0, size]: the start wins when the
// item is larger than the view.
double shiftInto(double start, double end, double size)
{
    // For a size of 400: 450 to 500 shifts by 100, so the end lands on the edge; 100 to 700 shifts
    // by 100 and not 300, so the start stays in view; -50 to 20 shifts by -50.
    if (start < 0)
        return start;
    if (end > size)
        return std::min(end - size, start);
    return 0;
}

QQuickItem *firstVisible(QQuickItem *item, bool (*accept)(const QQuickItem *))
{
    // Depth first, the item itself before its children, so an outer match wins over one nested in
    // it. A hidden item ends the search of its whole branch.
    if (!item || !item->isVisible())
        return nullptr;
    if (accept(item))
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = firstVisible(child, accept))
            return found;
    }
    return nullptr;
}

// Judged by what the item offers, not by its type. SceneDriver::clear() later calls clear() by
// name and relies on this check.
bool isTextField(const QQuickItem *item)
{
    // TextInput, TextEdit and the controls built on them.
    return item->metaObject()->indexOfProperty("cursorPosition") >= 0
        && item->metaObject()->indexOfMethod("clear()") >= 0;
}

int keyCodeOf(char32_t character)
{
    if (character == u'\n' || character == u'\r')
        return Qt::Key_Return;
    if (character == u'\t')
        return Qt::Key_Tab;
    // Qt's letter codes are those of the capitals, so "c" and "C" both give Key_C; the case
    // travels in the event's text. Characters beyond ASCII have no code here and are carried by
    // the text alone.
    if (character >= u'a' && character <= u'z')
        return Qt::Key_A + int(character - u'a');
    // Qt's codes for the printable ASCII keys are the characters themselves.
    if (character >= 0x20 && character < 0x7f)
        return int(character);
    return Qt::Key_unknown;
}

struct NamedKey
{
    const char *name;
    Qt::Key key;
    const char *text;
};

// The text is what the key press carries besides its code: a field inserts the " " of "space",
// while keys with an empty text act through their code.
const NamedKey kNamedKeys[] = {
    {"back", Qt::Key_Back, ""},       {"enter", Qt::Key_Return, "\r"}, {"escape", Qt::Key_Escape, ""},
    {"tab", Qt::Key_Tab, "\t"},       {"backspace", Qt::Key_Backspace, ""}, {"delete", Qt::Key_Delete, ""},
    {"up", Qt::Key_Up, ""},           {"down", Qt::Key_Down, ""},      {"left", Qt::Key_Left, ""},
    {"right", Qt::Key_Right, ""},     {"home", Qt::Key_Home, ""},      {"end", Qt::Key_End, ""},
    {"space", Qt::Key_Space, " "},    {"backtab", Qt::Key_Backtab, ""},
};
}

SceneDriver::SceneDriver(QQuickWindow *window)
    : m_window(window)
{
}

QQuickWindow *SceneDriver::window() const
{
    return m_window;
}

QQuickItem *SceneDriver::root() const
{
    QQuickItem *item = m_window ? m_window->contentItem() : nullptr;
    while (item && item->parentItem())
        item = item->parentItem();
    return item;
}

void SceneDriver::settleLayout(QQuickItem *item)
{
    // Outermost first, because a parent's layout may set the size and place of its children.
    QList<QQuickItem *> chain;
    for (QQuickItem *at = item; at; at = at->parentItem())
        chain.prepend(at);
    for (QQuickItem *at : std::as_const(chain))
        at->ensurePolished();
}

void SceneDriver::bringIntoView(QQuickItem *item)
{
    settleLayout(item);
    for (QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!isFlickable(ancestor))
            continue;
        // The rectangle is in the coordinates of the flickable's visible area, so its overhang can
        // be added to contentY or contentX as it is.
        const QRectF rect = ancestor->mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
        const double dy = shiftInto(rect.top(), rect.bottom(), ancestor->height());
        const double dx = shiftInto(rect.left(), rect.right(), ancestor->width());
        if (dy != 0)
            moveTo(ancestor, false, number(ancestor, "contentY") + dy);
        if (dx != 0)
            moveTo(ancestor, true, number(ancestor, "contentX") + dx);
        // Moving may have changed the layout, and the next flickable outwards must measure the
        // item where it is now.
        settleLayout(item);
    }
}

QPointF SceneDriver::centreInScene(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

bool SceneDriver::click(QQuickItem *item, QString *error)
{
    bringIntoView(item);
    const QPointF centre = centreInScene(item);
    // Scrolling cannot bring in an item that no flickable holds. Success means that the tap was
    // sent; an item lying over the centre would receive it instead.
    if (!QRectF(0, 0, m_window->width(), m_window->height()).contains(centre)) {
        *error = QStringLiteral("its centre (%1, %2) lies outside the window").arg(centre.x()).arg(centre.y());
        return false;
    }
    pressAndRelease(centre);
    return true;
}

void SceneDriver::pressAndRelease(const QPointF &scenePosition)
{
    const QPointF global = m_window->mapToGlobal(scenePosition);
    // The clock is made up, so no real waiting is needed: starting from 0, the press is at 1, the
    // release at 2 and the next press at 503.
    m_timestamp += 1;
    // The first button argument is the state after the event: left held on the press, none on the
    // release.
    qt_handleMouseEvent(m_window, scenePosition, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, m_timestamp);
    m_timestamp += 1;
    qt_handleMouseEvent(m_window, scenePosition, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, m_timestamp);
    m_timestamp += kDoubleTapInterval;
}

bool SceneDriver::focus(QQuickItem *field, QString *error)
{
    bringIntoView(field);
    field->forceActiveFocus(Qt::MouseFocusReason);
    // forceActiveFocus() returns no result, so it is read back; otherwise the keys that follow
    // could go to another item.
    if (!field->hasActiveFocus()) {
        *error = QStringLiteral("the field does not take the focus (disabled or read-only?)");
        return false;
    }
    return true;
}

bool SceneDriver::type(QQuickItem *item, const QString &text, QString *error)
{
    QQuickItem *field = textFieldOf(item);
    if (!field) {
        *error = QStringLiteral("no text field there");
        return false;
    }
    if (!focus(field, error))
        return false;
    // Whole code points, so that a character stored as a surrogate pair is sent as one key and not
    // as two halves.
    const QList<uint> characters = text.toUcs4();
    for (uint character : characters) {
        const char32_t codePoint = character;
        sendKey(keyCodeOf(codePoint), QString::fromUcs4(&codePoint, 1));
    }
    return true;
}

bool SceneDriver::clear(QQuickItem *item, QString *error)
{
    QQuickItem *field = textFieldOf(item);
    if (!field) {
        *error = QStringLiteral("no text field there");
        return false;
    }
    if (!focus(field, error))
        return false;
    // The delete button shows once the field has the focus.
    QQuickItem *scope = field == item && item->parentItem() ? item->parentItem() : item;
    // If the item is the field itself, its parent is searched, as the button may be a sibling;
    // otherwise the search stays inside the item.
    const QList<QQuickItem *> buttons = ItemPath::parse(QStringLiteral("//btnDelete")).match(scope);
    if (!buttons.isEmpty())
        return click(buttons.constFirst(), error);
    // Without a button the field is emptied directly, with no input event.
    QMetaObject::invokeMethod(field, "clear");
    return true;
}

bool SceneDriver::key(const QString &name, QString *error)
{
    for (const NamedKey &named : kNamedKeys) {
        if (name == QLatin1String(named.name)) {
            // Goes to the window, and from there to whatever has the focus; unlike type(), this
            // does not move the focus first.
            sendKey(named.key, QString::fromLatin1(named.text));
            return true;
        }
    }
    *error = QStringLiteral("no key called \"%1\"").arg(name);
    return false;
}

void SceneDriver::sendKey(int key, const QString &text)
{
    qt_handleKeyEvent(m_window, QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    qt_handleKeyEvent(m_window, QEvent::KeyRelease, key, Qt::NoModifier, text, false, 1);
}

bool SceneDriver::scroll(QQuickItem *item, const QJsonValue &to, QJsonObject *position, QString *error)
{
    QQuickItem *flickable = flickableOf(item);
    if (!flickable) {
        *error = QStringLiteral("no list or flickable there");
        return false;
    }
    // The direction and the range below depend on content sizes, which pending layout could still
    // change.
    settleLayout(flickable);
    const bool horizontal = isHorizontal(flickable);
    const bool isView = flickable->metaObject()->indexOfMethod("positionViewAtEnd()") >= 0;
    if (to.isString() && (to.toString() == u"end" || to.toString() == u"start")) {
        const bool toEnd = to.toString() == u"end";
        // A list only estimates the size of rows it has not made yet; it
        // settles after a few rounds.
        for (int round = 0; round < 10; ++round) {
            const double before = number(flickable, horizontal ? "contentX" : "contentY");
            // A view makes its last (or first) rows this way; the move after it
            // also passes the view's margins, which positioning stops short of.
            if (isView)
                QMetaObject::invokeMethod(flickable, toEnd ? "positionViewAtEnd" : "positionViewAtBeginning");
            flickable->ensurePolished();
            moveTo(flickable, horizontal, toEnd ? rangeOf(flickable, horizontal).max
                                                : rangeOf(flickable, horizontal).min);
            // The first round cannot end the loop: a list already at its estimated end does not
            // move, yet its sizes may have just been corrected.
            if (number(flickable, horizontal ? "contentX" : "contentY") == before && round > 0)
                break;
        }
    } else if (to.isDouble()) {
        // Counted from the start of the range, not from contentY 0: with a top margin of 10, 50
        // gives contentY 40. Values past either end stop there.
        moveTo(flickable, horizontal, rangeOf(flickable, horizontal).min + to.toDouble());
    } else {
        *error = QStringLiteral("\"to\" is \"start\", \"end\" or a number of pixels");
        return false;
    }
    settleLayout(flickable);
    // Read after the last polish and for both axes, so the caller sees where the content ended up
    // and not what was asked for.
    for (const char *name : {"contentX", "contentY"})
        position->insert(QLatin1String(name), number(flickable, name));
    for (const char *name : {"atXBeginning", "atXEnd", "atYBeginning", "atYEnd"})
        position->insert(QLatin1String(name), flickable->property(name).toBool());
    return true;
}

QQuickItem *SceneDriver::textFieldOf(QQuickItem *item)
{
    // Null when the item is hidden or holds no visible field; type() and clear() turn that into
    // their error.
    return firstVisible(item, isTextField);
}

QQuickItem *SceneDriver::flickableOf(QQuickItem *item)
{
    return firstVisible(item, isFlickable);
}
