// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/Fault.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class MultiTask;

// An asynchronous unit of work that screens start with execute() and may end
// early with stop(). It reports through four signals:
//   connected()  a run has started (always given inside execute())
//   complete()   the run succeeded; resultObject holds its result
//   fault(f)     the run failed; faultObject holds f
//   cancel()     the task was stopped
// A task is reusable: every run starts from a clean result, fault and flags.
class Task : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant resultObject READ resultObject NOTIFY resultObjectChanged)
    Q_PROPERTY(Fault faultObject READ faultObject NOTIFY faultObjectChanged)
    Q_PROPERTY(bool isComplete READ isComplete NOTIFY isCompleteChanged)
    Q_PROPERTY(bool isCanceled READ isCanceled NOTIFY isCanceledChanged)
    Q_PROPERTY(Task *chain READ chain WRITE setChain NOTIFY chainChanged)
    // The composite that runs this task; named so because QObject::parent()
    // is the owner in memory, which need not be the composite.
    Q_PROPERTY(Task *parentTask READ parentTask NOTIFY parentTaskChanged)

public:
    explicit Task(QObject *parent = nullptr);

    QVariant resultObject() const { return m_resultObject; }
    Fault faultObject() const { return m_faultObject; }
    bool isComplete() const { return m_isComplete; }
    bool isCanceled() const { return m_isCanceled; }

    // The task started when this one completes on its own; see followChain().
    Task *chain() const { return m_chain; }
    void setChain(Task *chain);

    Task *parentTask() const { return m_parentTask; }

    // The top-most composite above this task, or the task itself.
    Q_INVOKABLE Task *getRootParent();
    Q_INVOKABLE bool isRoot();

    Q_INVOKABLE virtual void execute();
    Q_INVOKABLE virtual void stop();

signals:
    void connected();
    void complete();
    void fault(const Fault &fault);
    void cancel();

    void resultObjectChanged();
    void faultObjectChanged();
    void isCompleteChanged();
    void isCanceledChanged();
    void chainChanged();
    void parentTaskChanged();

protected:
    // Begins a run: clears result, fault and both flags, then signals connected().
    virtual void initialize();

    void setResultObject(const QVariant &resultObject);
    void setFaultObject(const Fault &faultObject);
    void setIsComplete(bool isComplete);
    void setIsCanceled(bool isCanceled);

    // After a completed run: starts the chain, unless this task belongs to a
    // composite that has completed already (the composite then owns what
    // happens next).
    void followChain();
    // Stopping a task stops the work queued behind it as well.
    void stopChain();

private:
    friend class MultiTask;
    void setParentTask(Task *parentTask);

    QVariant m_resultObject;
    Fault m_faultObject;
    bool m_isComplete = false;
    bool m_isCanceled = false;
    QPointer<Task> m_chain;
    QPointer<Task> m_parentTask;
};
