#include "FormMuunnos.h"
#include <QApplication>
int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    TFormMuunnos Form;
    Form.show();
    return Application.exec();
}
