// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

// A service that talks to the traveller itself: the rules below the screens
// tell them what happened and the screens say it, so the check refuses this.
#include "view/component/Alert.h"
