#pragma once

#include <QIcon>

// Registers the program's compiled-in resources (icon, toolbar drawings) once; every user of a
// ":/" path calls it first.
void LoadResources();

// The application icon: a hexagonal board with a red, a green and a blue ball.
QIcon KeldaIcon();
