#pragma once

#include <QString>

#include <memory>

#include "ApiContext.h"
#include "ApiRouter.h"
#include "Currencies.h"
#include "Database.h"

class MasterDataEndpoint;
class PictureEndpoint;

// Everything behind the HTTP layer: the database with its seeded catalogue
// and the endpoints that answer from it.
class BookingApi
{
public:
    BookingApi();
    ~BookingApi();

    // An empty database path opens a fresh in-memory database.
    bool open(const QString &databasePath, quint32 seed, QString *error);

    HttpResponse answer(const QString &endpoint, const ApiContext &context) const;

private:
    Database m_database;
    Currencies m_currencies;
    ApiRouter m_router;
    std::unique_ptr<MasterDataEndpoint> m_masterData;
    std::unique_ptr<PictureEndpoint> m_pictures;
};
