#include "app/widgets/wordprocessorplatform.h"

#ifdef SAROVEL_WITH_LIBREOFFICE
#include "exchange/libreoffice/libreofficeplatform.h"
#endif

std::unique_ptr<TWordProcessorPlatform> SystemWordProcessorPlatform()
{
#ifdef SAROVEL_WITH_LIBREOFFICE
    return std::make_unique<TLibreOfficePlatform>();
#else
    return std::make_unique<TNoWordProcessorPlatform>();
#endif
}
