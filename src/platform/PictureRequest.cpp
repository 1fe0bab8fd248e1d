// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "platform/PictureRequest.h"

#include <QTemporaryDir>

// Carries the answer to one picture errand: deliver() and cancel() share m_finished, so the first
// call decides which signal goes out and later ones do nothing.
PictureRequest::PictureRequest(Source source, Chooser chooser, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_chooser(chooser)
{
}

// Defined here because the unique_ptr needs the complete QTemporaryDir, which the header only
// declares.
PictureRequest::~PictureRequest() = default;

PictureRequest::Source PictureRequest::source() const
{
    return m_source;
}

bool PictureRequest::needsScreen() const
{
    return m_chooser == Chooser::OnScreen;
}

bool PictureRequest::isFinished() const
{
    return m_finished;
}

void PictureRequest::deliver(const QString &file)
{
    if (m_finished)
        return;
    // Set before the signal, so a listener that answers again is ignored.
    m_finished = true;
    emit delivered(file);
}

void PictureRequest::cancel()
{
    if (m_finished)
        return;
    m_finished = true;
    emit cancelled();
}

QString PictureRequest::scratchFile(const QString &name)
{
    if (!m_scratch)
        m_scratch = std::make_unique<QTemporaryDir>();
    return m_scratch->isValid() ? m_scratch->filePath(name) : QString();
}
