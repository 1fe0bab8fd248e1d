// SPDX-FileCopyrightText: The Wayfinch developers
//
// SPDX-License-Identifier: Apache-2.0

#pragma once

class ApiRouter;
class TourPricing;

// The price of a party on a date (gt_sell), computed from the price records
// that the client puts into the price link.
class PriceEndpoint
{
public:
    explicit PriceEndpoint(const TourPricing &pricing);

    void registerIn(ApiRouter &router) const;

private:
    const TourPricing &m_pricing;
};
