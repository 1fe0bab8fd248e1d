// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "task/Task.h"

#include <QList>

// A task made of child tasks. It completes when every child has completed
// (its result is then the result of the child that completed last) and, unless
// continueOnFault is set, stops all children and faults at the first fault.
//
// Two ways to build one:
//  - in code: addTask(a).addTask(b); the composite then also reports cancel
//    once every child has signalled cancel (counted over its whole life);
//  - declared up front: setTasks({a, b}) followed by initialized().
class MultiTask : public Task
{
    Q_OBJECT
    Q_PROPERTY(QList<Task *> tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    Q_PROPERTY(bool continueOnFault READ continueOnFault WRITE setContinueOnFault NOTIFY continueOnFaultChanged)
    Q_PROPERTY(uint executedCount READ executedCount NOTIFY executedCountChanged)
    Q_PROPERTY(uint cancelCount READ cancelCount NOTIFY cancelCountChanged)

public:
    explicit MultiTask(QObject *parent = nullptr);

    QList<Task *> tasks() const { return m_tasks; }
    // Replaces the children of a declared composite; initialized() wires them.
    void setTasks(const QList<Task *> &tasks);

    bool continueOnFault() const { return m_continueOnFault; }
    void setContinueOnFault(bool continueOnFault);

    // Children that completed or faulted in the current run.
    uint executedCount() const { return m_executedCount; }
    // Children that signalled cancel since the composite was built.
    uint cancelCount() const { return m_cancelCount; }

    MultiTask &addTask(Task *task);

    // To be called once a declared composite has its children in tasks.
    Q_INVOKABLE void initialized();

    void stop() override;

signals:
    void tasksChanged();
    void continueOnFaultChanged();
    void executedCountChanged();
    void cancelCountChanged();

protected:
    virtual void configureTasks();
    // For composites that start their children one after another.
    virtual void executeNext();
    void initialize() override;

private slots:
    void childComplete();
    void childFault(const Fault &fault);
    void childCancel();

private:
    void adopt(Task *task);
    void setExecutedCount(uint executedCount);
    void setCancelCount(uint cancelCount);
    uint childCount() const { return uint(m_tasks.size()); }

    QList<Task *> m_tasks;
    bool m_continueOnFault = false;
    uint m_executedCount = 0;
    uint m_cancelCount = 0;
};
