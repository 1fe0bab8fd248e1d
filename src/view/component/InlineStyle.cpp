// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "view/component/InlineStyle.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace {
// Reduces the markup in a name either to bare styling tags for drawing or to plain words. Both
// ways share one tag pattern: styled() walks its matches, copies the text between them and
// rewrites the tags on the allow list, while plain() deletes them and lets Qt's HTML reader decode
// the entities.
const QRegularExpression &tagPattern()
{
    // Group 1 is the closing slash or empty, group 2 the tag name, and the rest up to the next ">"
    // is attributes. A name must begin with a letter, so "3 < 5" stays text.
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)[^>]*>"));
    return tag;
}

// A "<" that opens no whole tag is text, and is drawn as text.
QString textBetween(const QString &name, qsizetype from, qsizetype to)
{
    QString text = name.mid(from, to - from);
    text.replace(u'<', QStringLiteral("&lt;"));
    return text;
}

bool stylesText(const QString &tag)
{
    static const QSet<QString> inlineTags{
        QStringLiteral("b"),   QStringLiteral("strong"), QStringLiteral("i"),     QStringLiteral("em"),
        QStringLiteral("u"),   QStringLiteral("s"),      QStringLiteral("small"), QStringLiteral("big"),
        QStringLiteral("sub"), QStringLiteral("sup"),    QStringLiteral("br"),
    };
    return inlineTags.contains(tag.toLower());
}
}

InlineStyle::InlineStyle(QObject *parent)
    : QObject(parent)
{
}

QString InlineStyle::styled(const QString &name)
{
    QString out;
    out.reserve(name.size());
    qsizetype from = 0;
    auto match = tagPattern().globalMatch(name);
    while (match.hasNext()) {
        const QRegularExpressionMatch tag = match.next();
        out += textBetween(name, from, tag.capturedStart());
        const QString tagName = tag.captured(2).toLower();
        // The tag is rebuilt from slash and name alone: a "B" tag with a class comes out as a bare
        // "b", an "img" tag as nothing.
        if (stylesText(tagName))
            out += u'<' + tag.captured(1) + tagName + u'>';
        from = tag.capturedEnd();
    }
    out += textBetween(name, from, name.size());
    return out;
}

QString InlineStyle::plain(const QString &name)
{
    static const QRegularExpression lineBreak(QStringLiteral("<\\s*br[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QString text = name;
    // Breaks must go before the other tags: as a space they keep the words on either side apart,
    // where plain removal would join them.
    text.replace(lineBreak, QStringLiteral(" "));
    text.replace(tagPattern(), QString());
    // What is left of "<" is text, and the entities are read as characters.
    text.replace(u'<', QStringLiteral("&lt;"));
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}
