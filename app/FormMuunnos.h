#pragma once
#include <QMainWindow>
class TFormMuunnos : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMuunnos(QWidget *Parent = nullptr);
};
