// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/ParalelTask.h"

ParalelTask::ParalelTask(QObject *parent)
    : MultiTask(parent)
{
}

void ParalelTask::execute()
{
    initialize();
    const QList<Task *> children = tasks();
    for (Task *task : children) {
        // A child that faults at once stops the whole composite; the
        // children after it must not start loads nobody waits for any more.
        if (isCanceled())
            return;
        task->execute();
    }
}
