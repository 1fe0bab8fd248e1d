// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// The bare list flung through as the app's results are: a plain ListView of
// rows of the same size, their pictures decoded beforehand. Prints its
// result line (FlingResult) and returns the process's exit code.
int runBareList(int rows);
