// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "remote/PictureFolder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// Keeps picture files inside one folder. open settles the folder and its canonical path, and must
// succeed first, as resolve refuses each name while there is none. resolve judges the name's text,
// then the part of its path that exists, and only then makes missing folders and looks at the real
// parent and the target.
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The nearest folder of path that exists: what a symbolic link on the way
// would lead to is known before anything is made.
QString nearestExisting(QString path)
{
    // With only /a in place, "/a/b/c" goes up to "/a/b" and then "/a". The root is its own parent,
    // which ends the loop.
    while (!QFileInfo::exists(path)) {
        const QString up = QFileInfo(path).absolutePath();
        if (up == path)
            break;
        path = up;
    }
    return path;
}
}

bool PictureFolder::open(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(absolute).isDir()) {
        if (!QDir().mkpath(absolute)) {
            m_error = QStringLiteral("cannot make the folder %1").arg(absolute);
            return false;
        }
        // Only a folder made here gets these permissions; one that was there keeps its own.
        QFile::setPermissions(absolute, kOwnerOnly);
    }
    m_path = QFileInfo(absolute).canonicalFilePath();
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("cannot read the folder %1").arg(absolute);
        return false;
    }
    return true;
}

QString PictureFolder::path() const
{
    return m_path;
}

QString PictureFolder::error() const
{
    return m_error;
}

bool PictureFolder::holds(const QString &canonicalPath) const
{
    // The slash belongs to the comparison: for /pics it accepts /pics/a but not /pics2/a. An empty
    // path means it could not be resolved, and is not held.
    return !canonicalPath.isEmpty() && !m_path.isEmpty()
        && (canonicalPath == m_path || canonicalPath.startsWith(m_path + u'/'));
}

QString PictureFolder::resolve(const QString &file, QString *error) const
{
    const auto refuse = [&](const QString &why) {
        *error = QStringLiteral("\"%1\" is refused: %2 (pictures are written below %3 only)").arg(file, why, m_path);
        return QString();
    };
    if (m_path.isEmpty())
        return refuse(QStringLiteral("there is no folder for pictures"));
    // The file system would cut a name at a NUL, and a line end or an escape
    // in a name garbles every listing and log that shows it.
    if (std::any_of(file.cbegin(), file.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return refuse(QStringLiteral("it holds a control character"));
    // An absolute name stays as it is, a relative one is put behind the folder. With /pics,
    // "a/../../x" becomes /x and is refused below.
    const QString path = QDir::cleanPath(QDir(m_path).absoluteFilePath(file));
    const QFileInfo target(path);
    const QString parent = target.absolutePath();
    if (target.fileName().isEmpty() || path == m_path)
        return refuse(QStringLiteral("it names no file"));
    // Judged before mkpath, so that a refused name leaves no new folders elsewhere.
    if (!holds(QFileInfo(nearestExisting(parent)).canonicalFilePath()))
        return refuse(QStringLiteral("it lies outside the folder"));
    if (!QDir().mkpath(parent))
        return refuse(QStringLiteral("its folder cannot be made"));
    const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
    // Judged again now that the whole parent exists and its links can be resolved.
    if (!holds(canonicalParent))
        return refuse(QStringLiteral("it lies outside the folder"));
    // exists() follows links and is false for one that leads nowhere, so links need this test of
    // their own.
    if (target.isSymLink())
        return refuse(QStringLiteral("it is a symbolic link"));
    if (target.exists() && !target.isFile())
        return refuse(QStringLiteral("it is not a file"));
    return canonicalParent + u'/' + target.fileName();
}
