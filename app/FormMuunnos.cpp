#include "FormMuunnos.h"
TFormMuunnos::TFormMuunnos(QWidget *Parent) : QMainWindow(Parent) { }
