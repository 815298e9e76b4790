#pragma once
// The main windows, as empty shells until the main window area arrives: the
// classic one and the dashboard one. Each takes the application title as its
// caption.

#include <QMainWindow>

class TfMain : public QMainWindow
{
public:
    explicit TfMain(QWidget *parent = nullptr);
};

class TfMainDashboard2 : public QMainWindow
{
public:
    explicit TfMainDashboard2(QWidget *parent = nullptr);
};
