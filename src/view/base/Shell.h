// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

// What a screen may ask of the application around it: the tab set. Screens
// get this instead of the application object, so a view-model's constructor
// says all that it reaches.
class Shell
{
public:
    static constexpr int NEWS_TAB = 0;
    static constexpr int NEAR_ME_TAB = 1;
    static constexpr int SEARCH_TAB = 2;
    static constexpr int CART_TAB = 3;
    static constexpr int MORE_TAB = 4;

    virtual void setSelectedIndex(int index) = 0;

protected:
    ~Shell() = default;
};
