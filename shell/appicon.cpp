#include "appicon.h"

// Outside any namespace, as the resource initialiser needs.
static void InitResources()
{
    // The resources are compiled into a static library, so they are registered by hand.
    Q_INIT_RESOURCE(kelda);
}

void LoadResources()
{
    static const bool bInitialised = (InitResources(), true);
    Q_UNUSED(bInitialised);
}

QIcon KeldaIcon()
{
    LoadResources();
    return QIcon(QStringLiteral(":/kelda.png"));
}
