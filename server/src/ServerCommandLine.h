// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "DemoServer.h"

// The options of wayfinch-demo-server, read into DemoServer::Options.
class ServerCommandLine
{
public:
    // After Run, read options(); after Error, errorText(); after Help, print helpText().
    enum class Result { Run, Help, Error };

    ServerCommandLine();

    Result parse(const QStringList &arguments);
    DemoServer::Options options() const { return m_options; }
    QString errorText() const { return m_error; }
    QString helpText() const;

private:
    Result error(const QString &message);

    QCommandLineParser m_parser;
    DemoServer::Options m_options;
    QString m_error;
};
