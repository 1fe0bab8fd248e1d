// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/MultiTask.h"

// Runs child tasks as one by counting the signals they send back. adopt() wires a child's complete
// and fault to this object; either raises the executed count, and the run completes when a
// completion brings it to the number of children. A fault without continueOnFault stops all the
// children. A subclass's execute() has to call initialize() first, since the count is reset there.
MultiTask::MultiTask(QObject *parent)
    : Task(parent)
{
}

void MultiTask::setTasks(const QList<Task *> &tasks)
{
    if (m_tasks == tasks)
        return;
    for (Task *task : std::as_const(m_tasks)) {
        task->disconnect(this);
        // Another composite may have adopted the child since; its parent link is then left alone.
        if (task->parentTask() == this)
            task->setParentTask(nullptr);
    }
    m_tasks = tasks;
    emit tasksChanged();
}

void MultiTask::setContinueOnFault(bool continueOnFault)
{
    if (m_continueOnFault == continueOnFault)
        return;
    m_continueOnFault = continueOnFault;
    emit continueOnFaultChanged();
}

MultiTask &MultiTask::addTask(Task *task)
{
    adopt(task);
    connect(task, &Task::cancel, this, &MultiTask::childCancel, Qt::UniqueConnection);
    m_tasks.append(task);
    emit tasksChanged();
    return *this;
}

void MultiTask::initialized()
{
    configureTasks();
}

void MultiTask::configureTasks()
{
    // Overwrites a value set before initialized(), so going on after faults has to be switched on
    // afterwards.
    setContinueOnFault(false);
    for (Task *task : std::as_const(m_tasks))
        adopt(task);
}

void MultiTask::executeNext()
{
}

void MultiTask::initialize()
{
    Task::initialize();
    setExecutedCount(0);
}

void MultiTask::stop()
{
    if (!isCanceled()) {
        // Iterating over a copy keeps the loop valid if a slot run by a child's stop() changes
        // m_tasks.
        const QList<Task *> children = m_tasks;
        for (Task *task : children)
            task->stop();
        setIsCanceled(true);
    }
    stopChain();
    emit cancel();
}

void MultiTask::childComplete()
{
    const auto *child = qobject_cast<Task *>(sender());
    setExecutedCount(m_executedCount + 1);
    setResultObject(child->resultObject());
    if (m_executedCount != childCount()) {
        executeNext();
        return;
    }
    setIsComplete(true);
    emit complete();
    followChain();
}

void MultiTask::childFault(const Fault &fault)
{
    setExecutedCount(m_executedCount + 1);
    setFaultObject(fault);
    if (m_continueOnFault && m_executedCount <= childCount()) {
        executeNext();
        return;
    }
    // stop() emits cancel itself, so listeners hear cancel before fault.
    stop();
    emit this->fault(fault);
}

void MultiTask::childCancel()
{
    setCancelCount(m_cancelCount + 1);
    if (m_cancelCount == childCount())
        emit cancel();
}

void MultiTask::adopt(Task *task)
{
    task->setParentTask(this);
    // Unique, because adopting a child twice would otherwise count its completion twice.
    connect(task, &Task::complete, this, &MultiTask::childComplete, Qt::UniqueConnection);
    connect(task, &Task::fault, this, &MultiTask::childFault, Qt::UniqueConnection);
}

void MultiTask::setExecutedCount(uint executedCount)
{
    if (m_executedCount == executedCount)
        return;
    m_executedCount = executedCount;
    emit executedCountChanged();
}

void MultiTask::setCancelCount(uint cancelCount)
{
    if (m_cancelCount == cancelCount)
        return;
    m_cancelCount = cancelCount;
    emit cancelCountChanged();
}
