// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/MultiTask.h"

// Starts all its children at once, so their loads are outstanding together,
// and completes when the last of them has completed.
class ParalelTask : public MultiTask
{
    Q_OBJECT

public:
    explicit ParalelTask(QObject *parent = nullptr);

    void execute() override;
};
