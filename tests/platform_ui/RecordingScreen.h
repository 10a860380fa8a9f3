/*
 * A Screen subclass that appends "name.event" to a shared list for each life-cycle hook, so tests
 * can compare the exact order of calls across several screens. The screen does not own the list,
 * which must outlive it.
 */
#pragma once

#include "Screen.h"

#include <QStringList>

// A screen that writes every life-cycle call into a shared log.
class RecordingScreen : public vl::Screen {
public:
    RecordingScreen(QString name, QStringList* log, QWidget* parent = nullptr)
        : vl::Screen(parent), m_name(std::move(name)), m_log(log) {}

protected:
    void viewDidLoad() override { record("load"); }
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }

private:
    void record(const QString& what) { *m_log << m_name + "." + what; }

    QString m_name;
    QStringList* m_log;
};
