// A service that talks to the traveller itself: the rules below the screens
// tell them what happened and the screens say it, so the check refuses this.
#include "view/component/Alert.h"
