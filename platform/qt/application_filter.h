#pragma once
// An event filter that watches every object of the application, installed
// once however often it is asked for.

#include <QObject>
#include <functional>
#include <memory>

namespace platform {

// Installs the filter that make gives on the application, which then owns
// it, under name; where a filter of that name is installed already, or
// there is no application yet, nothing happens.
void InstallApplicationFilterOnce(const char* name,
                                  const std::function<std::unique_ptr<QObject>()>& make);

}  // namespace platform
