// The test classes of the window, each made by its factory in its own file.
#pragma once

#include <QObject>
#include <QtTest>

QObject* NoviTestKontrola();
QObject* NoviTestPolja();
QObject* NoviTestRezultata();
QObject* NoviTestSitnica();
QObject* NoviTestNaredbi();
QObject* NoviTestIzvoza();
QObject* NoviTestSpremanja();
QObject* NoviTestWorda();  // LibreOffice conversion: slow, run on its own
QObject* NoviTestXvfb();   // real key presses on an X server: run under xvfb-run
