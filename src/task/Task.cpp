// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#include "task/Task.h"

Task::Task(QObject *parent)
    : QObject(parent)
{
}

void Task::setChain(Task *chain)
{
    if (m_chain == chain)
        return;
    m_chain = chain;
    emit chainChanged();
}

Task *Task::getRootParent()
{
    // Climbs until a task has no parent, so the parent links must never form a ring.
    Task *root = this;
    while (root->m_parentTask)
        root = root->m_parentTask;
    return root;
}

bool Task::isRoot()
{
    return getRootParent() == this;
}

// Does nothing by itself, not even signal connected(); a subclass that does work calls
// initialize() at its start.
void Task::execute()
{
}

void Task::stop()
{
}

void Task::initialize()
{
    // The old state is cleared before connected() goes out, so its listeners see a fresh run.
    // Change signals are sent only for values that really differ.
    setResultObject({});
    setIsComplete(false);
    setIsCanceled(false);
    setFaultObject({});
    emit connected();
}

void Task::setResultObject(const QVariant &resultObject)
{
    if (m_resultObject == resultObject)
        return;
    m_resultObject = resultObject;
    emit resultObjectChanged();
}

void Task::setFaultObject(const Fault &faultObject)
{
    if (m_faultObject == faultObject)
        return;
    m_faultObject = faultObject;
    emit faultObjectChanged();
}

void Task::setIsComplete(bool isComplete)
{
    if (m_isComplete == isComplete)
        return;
    m_isComplete = isComplete;
    emit isCompleteChanged();
}

void Task::setIsCanceled(bool isCanceled)
{
    if (m_isCanceled == isCanceled)
        return;
    m_isCanceled = isCanceled;
    emit isCanceledChanged();
}

void Task::followChain()
{
    // The chain is a guarded pointer, so it is also null once the chained task has been destroyed.
    if (!m_chain)
        return;
    if (!m_parentTask || !m_parentTask->isComplete())
        m_chain->execute();
}

void Task::stopChain()
{
    // A chained task that is already canceled is not stopped a second time.
    if (m_chain && !m_chain->isCanceled())
        m_chain->stop();
}

void Task::setParentTask(Task *parentTask)
{
    if (m_parentTask == parentTask)
        return;
    m_parentTask = parentTask;
    emit parentTaskChanged();
}
