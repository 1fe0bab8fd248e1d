#include "BookingApi.h"

#include "CatalogueSeeder.h"
#include "MasterDataEndpoint.h"
#include "PictureEndpoint.h"

BookingApi::BookingApi() = default;
BookingApi::~BookingApi() = default;

bool BookingApi::open(const QString &databasePath, quint32 seed, QString *error)
{
    if (!m_database.open(databasePath, error))
        return false;
    if (!CatalogueSeeder(m_database, seed).seed(error))
        return false;
    m_currencies.load(m_database);

    m_masterData = std::make_unique<MasterDataEndpoint>(m_database);
    m_masterData->registerIn(m_router);
    m_pictures = std::make_unique<PictureEndpoint>(m_database);
    m_pictures->registerIn(m_router);
    return true;
}

HttpResponse BookingApi::answer(const QString &endpoint, const ApiContext &context) const
{
    if (context.request.method() != "GET" && context.request.method() != "HEAD")
        return HttpResponse::error(405, QStringLiteral("only GET is served"));
    if (auto response = m_router.route(endpoint, context))
        return *response;
    return HttpResponse::error(404, QStringLiteral("no such endpoint: %1").arg(endpoint));
}
