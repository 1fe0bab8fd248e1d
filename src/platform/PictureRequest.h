// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QTemporaryDir;

// One errand to the photo gallery's chooser or the camera's capture screen.
// It ends once: with a picture file, or without one when the traveller
// leaves; whatever comes after that is ignored.
//
// On a real device the application shows the chooser or the capture screen
// itself and answers the request from there; a device that answers on its
// own (the fake device of the end-to-end runs) leaves nothing to show.
class PictureRequest : public QObject
{
    Q_OBJECT

public:
    enum class Source { Gallery, Camera };
    enum class Chooser {
        OnScreen, // the application shows the chooser or the capture screen
        Device,   // the device answers by itself
    };

    PictureRequest(Source source, Chooser chooser, QObject *parent = nullptr);
    ~PictureRequest() override;

    Source source() const;
    bool needsScreen() const;
    bool isFinished() const;

    // A picture file was chosen or taken: a local path, or on Android the
    // content address the system chooser hands out.
    void deliver(const QString &file);
    // The traveller left without a picture.
    void cancel();

    // A file in a folder of the request's own, gone with the request: a
    // capture is written there, since nothing is written to the gallery.
    // Empty when no folder can be made.
    QString scratchFile(const QString &name);

signals:
    void delivered(const QString &file);
    void cancelled();

private:
    Source m_source;
    Chooser m_chooser;
    bool m_finished = false;
    std::unique_ptr<QTemporaryDir> m_scratch;
};
