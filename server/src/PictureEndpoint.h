// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "PictureRenderer.h"

class ApiRouter;
class Database;

// A tour's picture list and the picture images themselves (tours and news).
class PictureEndpoint
{
public:
    explicit PictureEndpoint(const Database &database);

    void registerIn(ApiRouter &router);

    // The addresses of picture n of a tour, as handed out.
    enum class Size { Thumbnail, Row, Large };
    static QString tourPicture(int idxExcur, int n, Size size);

private:
    const Database &m_database;
    PictureRenderer m_renderer;
};
