#pragma once

#include <QIcon>

// The application icon: a hexagonal board with a red, a green and a blue ball.
QIcon KeldaIcon();
