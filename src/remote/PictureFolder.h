// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

// The one folder the inspector's screenshots may be written to, so that a
// command can never replace a file of the user's elsewhere (a start-up
// script, a key). Everything is decided on canonical paths: ".." and
// symbolic links are resolved before a path is judged.
class PictureFolder
{
public:
    // Makes folder when it is missing (readable by its owner only) and keeps
    // its canonical path; false with error() when it cannot be made.
    bool open(const QString &folder);
    QString path() const;
    QString error() const;

    // Where the picture file may be written: a relative name lies in the
    // folder, an absolute one must already point into it. Makes the folders
    // in between. Empty with *error when file would land anywhere else, or
    // names a symbolic link, or holds a control character.
    QString resolve(const QString &file, QString *error) const;

private:
    bool holds(const QString &canonicalPath) const;

    QString m_path;
    QString m_error;
};
