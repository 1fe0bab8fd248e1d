// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>
#include <QStringList>

// Writes a tour's texts in one of the catalogue's languages from the tour's
// activity, place and style: the name (with simple markup in some styles),
// a description of several paragraphs and the pickup information, all as
// simple HTML.
class TourTextWriter
{
public:
    struct Texts
    {
        QString nama;
        QString desc;
        QString pickup;
    };
    struct Tour
    {
        int activity = 1;
        int nameTemplate = 0;   // 0 .. nameTemplates() - 1
        int markup = 0;         // 0 plain, 1 bold place, 2 italic note
        QString landmark;
        QString town;
        QString region;
        QStringList towns;
        QString firstPickup;    // "07:30"
    };

    static int nameTemplates();
    static Texts write(int languageIdx, const Tour &tour);
    // The text without its markup, in lower case: what search matches.
    static QString searchable(const Texts &texts);
    // A text without its markup.
    static QString plain(const QString &html);
};
