/*
 * Picks the platform class at compile time; the Windows branch is tested first, so
 * SAROVEL_WITH_LIBREOFFICE changes nothing there, and TNoWordProcessorPlatform stands in when
 * neither applies.
 */
#include "app/widgets/wordprocessorplatform.h"

#if defined(Q_OS_WIN)
#include "exchange/win32/win32wordprocessorplatform.h"
#elif defined(SAROVEL_WITH_LIBREOFFICE)
#include "exchange/libreoffice/libreofficeplatform.h"
#endif

std::unique_ptr<TWordProcessorPlatform> SystemWordProcessorPlatform()
{
#if defined(Q_OS_WIN)
    return std::make_unique<TWin32WordProcessorPlatform>();
#elif defined(SAROVEL_WITH_LIBREOFFICE)
    return std::make_unique<TLibreOfficePlatform>();
#else
    return std::make_unique<TNoWordProcessorPlatform>();
#endif
}
