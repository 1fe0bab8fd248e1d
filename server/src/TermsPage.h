// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

class ApiRouter;

// The agency's terms and conditions as an HTML page on the server's root.
class TermsPage
{
public:
    static void registerIn(ApiRouter &router);
};
