/*
 * Gives the event subscriber its destructor, which has the default behaviour.
 */
#include "ORXEvents/ORXEventSubscriber.h"

ORXEventSubscriber::~ORXEventSubscriber() = default;
